'use strict';
// The steps panel under the terminal: the steps in words of the division on
// the screen, one sentence a line, as the program itself tells them. It is a
// live region, so a screen reader reads each division's steps out when they
// come; it is empty while a root is being typed.
window.synthdivStepsPanel = (() => {
  const region = document.getElementById('steps-text');
  return {
    show(text) {
      const lines = text.split('\n').filter((line) => line !== '');
      region.replaceChildren(...lines.map((line) => {
        const sentence = document.createElement('p');
        sentence.textContent = line;
        return sentence;
      }));
    },
    // The sentences shown, each ended by a line feed, as the program gave them.
    text: () => [...region.children].map((sentence) => sentence.textContent + '\n').join(''),
  };
})();
