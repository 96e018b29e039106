'use strict';
// The factor view: the program's factor chain (app/web_practice.cc) for a
// polynomial typed in, as `synthdiv factor` writes it. Each division's
// tableau is kept as the monospaced picture it is, marked as one for a
// screen reader, which reads the same division in the words that follow it
// (with the steps) or in the factored form; every other line is a
// paragraph of its own. The answer, the factored form and the roots, is
// told in a live region. #factor=POLYNOMIAL opens the view on a polynomial.
(() => {
  const $ = (id) => document.getElementById(id);
  const form = $('factor-form');
  const field = $('factor-polynomial');
  const withSteps = $('factor-steps');
  const result = $('factor-result');
  const status = $('factor-status');

  // A tableau: its title line, a row drawn with box lines under it, and
  // every line down to the next blank one or the part's end.
  const TITLE = 'Synthetic Division';
  const DRAWN = /[│└]/;

  // The chain's parts, as its blank lines part them.
  function blocks(text) {
    return text.split(/\n\s*\n/).filter((part) => part.trim() !== '').map((part) => {
      const lines = part.split('\n');
      const block = document.createElement('div');
      block.className = 'part';
      for (let i = 0; i < lines.length; i++) {
        if (lines[i] === TITLE && DRAWN.test(lines[i + 1] ?? '')) {
          const rows = [lines[i]];
          while (i + 1 < lines.length && lines[i + 1].trim() !== '') rows.push(lines[++i]);
          const picture = document.createElement('pre');
          picture.setAttribute('role', 'img');
          picture.setAttribute('aria-label', 'A tableau of synthetic division');
          picture.textContent = rows.join('\n');
          block.append(picture);
        } else if (lines[i].trim() !== '') {
          const line = document.createElement('p');
          line.textContent = lines[i];
          block.append(line);
        }
      }
      return block;
    });
  }

  async function factor() {
    const views = await window.synthdivViews();
    const answer = views.call('page_factor', ['string', 'number'], [field.value, withSteps.checked ? 1 : 0]);
    if (answer.error) {
      const problem = document.createElement('p');
      problem.className = 'problem';
      problem.setAttribute('role', 'alert');
      problem.textContent = answer.error;
      result.replaceChildren(problem);
      status.textContent = '';
      return;
    }
    result.replaceChildren(...blocks(answer.text));
    // The factored form and the roots, the chain's last two lines, are told
    // at once; the chain above them is there to be read at leisure.
    status.textContent = answer.text.trimEnd().split('\n').slice(-2).join('. ') + '.';
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    factor();
  });
  withSteps.addEventListener('change', () => { if (result.childElementCount > 0 && field.value.trim()) factor(); });

  function openFromAddress() {
    const asked = window.synthdivTabs.given('factor');
    if (asked === null) return;
    field.value = asked;
    factor();
  }
  openFromAddress();
  window.addEventListener('hashchange', openFromAddress);

  // For the page's tests.
  window.synthdivFactor = {text: () => result.innerText};
})();
