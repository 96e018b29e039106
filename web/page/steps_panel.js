'use strict';
// The steps panel under the terminal: the steps in words of the division on
// the screen, one sentence a line, as the program itself tells them. It is a
// live region, so a screen reader reads each division's steps out when they
// come; it is empty while a root is being typed.
//
// The program gives each division's steps twice: as the screen worked them
// out, and in exact numbers from what was typed (1/3 rather than
// .333333333333333). Which one the panel shows is the reader's choice, kept
// in the browser for the next visit.
window.synthdivStepsPanel = (() => {
  const region = document.getElementById('steps-text');
  const choices = [...document.querySelectorAll('input[name="steps-numbers"]')];
  const kept = 'synthdiv-steps-numbers';
  // A page opened as a file, or storage turned off, keeps the choice for
  // this visit only.
  const storage = {
    read() { try { return window.localStorage.getItem(kept); } catch { return null; } },
    write(value) { try { window.localStorage.setItem(kept, value); } catch { /* this visit only */ } },
  };
  let steps = {screen: '', exact: ''};

  const chosen = () => choices.find((choice) => choice.checked)?.value ?? 'screen';
  const render = () => {
    let text = chosen() === 'exact' ? steps.exact : steps.screen;
    // A typed number with no exact value (an exponent past 4932): the
    // screen's steps, and why.
    if (chosen() === 'exact' && text === '' && steps.screen !== '') {
      text = 'These numbers have no exact form here, so the steps are as on the screen.\n' + steps.screen;
    }
    const lines = text.split('\n').filter((line) => line !== '');
    region.replaceChildren(...lines.map((line) => {
      const sentence = document.createElement('p');
      sentence.textContent = line;
      return sentence;
    }));
  };

  const stored = storage.read();
  for (const choice of choices) {
    if (stored) choice.checked = choice.value === stored;
    choice.addEventListener('change', () => {
      storage.write(chosen());
      render();
    });
  }
  return {
    show(screenText, exactText = '') {
      steps = {screen: screenText, exact: exactText};
      render();
    },
    // The sentences shown, each ended by a line feed.
    text: () => [...region.children].map((sentence) => sentence.textContent + '\n').join(''),
  };
})();
