'use strict';
// The practice view: a division's tableau as a grid of boxes to fill in,
// laid out as the screen lays out its tableau, each box checked by the
// program's own checker (app/web_practice.cc), which keeps the problem and
// every rule and sentence; this script only lays out, marks and counts.
//
// The boxes stand in the page in the order the division is done (column
// 1's value, then each column's product and value, the quotient's
// coefficients, the remainder), so Tab and Shift-Tab follow that order and
// a screen reader reads them in it; the grid places each one where the
// screen has it. Each box is labelled as the checker names it ("column 2,
// product"), and the results are told in a live region.
(() => {
  const $ = (id) => document.getElementById(id);
  const view = $('practice');
  const grid = $('practice-grid');
  const work = $('practice-work');
  const note = $('practice-note');
  const status = $('practice-status');
  const scoreLine = $('practice-score');
  const stepsBox = $('practice-steps');
  const made = {
    form: $('practice-made'), degree: $('made-degree'), low: $('made-low'), high: $('made-high'),
    leadingLow: $('made-leading-low'), leadingHigh: $('made-leading-high'), seed: $('made-seed'),
  };
  const typed = {form: $('practice-typed'), polynomial: $('typed-polynomial'), divisor: $('typed-divisor')};

  // The bindings, once their instance is ready: it is made when the view
  // is first shown or the address asks for a problem, not while the page
  // starts the program.
  let program = null;
  let readying = null;
  const ready = () => (readying ??= window.synthdivViews().then((views) => { program = views; }));
  window.synthdivTabs.onShow('practice', ready);
  if (window.synthdivTabs.current() === 'practice') ready();

  // The problem on the grid: its boxes, and for each whether it was right
  // the first time it was checked with a number in it (null until then).
  let problem = null;
  const run = {right: 0, boxes: 0, problems: 0};
  const checkTimes = [];  // ms from a check's start to the marks shown, for the page's tests

  const MARKS = {right: '✓', wrong: '✗', close: '≈', carried: '↳', 'not a number': '?', hint: '•', shown: '•'};
  const capitalized = (text) => text.charAt(0).toUpperCase() + text.slice(1);
  const plural = (count, word) => `${count} ${word}${count === 1 ? '' : 'es'}`;

  function tellProblem(text) {
    note.textContent = text;
    note.hidden = false;
  }

  function say(text) {
    status.textContent = text;
  }

  function element(tag, className, text = '') {
    const made = document.createElement(tag);
    made.className = className;
    made.textContent = text;
    return made;
  }

  // Where each kind of box stands on the screen: products above the rule,
  // values under it, the quotient and the remainder under the values.
  const ROWS = {'bring down': 4, product: 2, value: 4, quotient: 5, remainder: 5};

  function place(item, row, column) {
    item.style.setProperty('--row', row);
    item.style.setProperty('--column', column);
    grid.append(item);
  }

  function layOut(given) {
    const count = given.coefficients.length;
    grid.replaceChildren();
    grid.style.setProperty('--count', count);
    // What is given is said in words above the grid; here it is the
    // picture, and the boxes' labels say where each one stands.
    const root = element('div', 'given root', given.root);
    root.setAttribute('aria-hidden', 'true');
    place(root, 1, 1);
    given.coefficients.forEach((number, k) => {
      const coefficient = element('div', 'given', number);
      coefficient.setAttribute('aria-hidden', 'true');
      place(coefficient, 1, k + 2);
    });
    const rule = element('div', 'rule');
    rule.setAttribute('aria-hidden', 'true');
    place(rule, 3, 2);
    const quotientName = element('div', 'row-name', given.scale ? `quotient, ÷ ${given.scale}` : 'quotient');
    quotientName.setAttribute('aria-hidden', 'true');
    place(quotientName, 5, 1);
    const remainderName = element('div', 'row-name', 'remainder');
    remainderName.setAttribute('aria-hidden', 'true');
    place(remainderName, 6, count + 1);

    return given.cells.map((cell, i) => {
      const box = element('span', `box ${cell.step.replace(' ', '-')}`);
      const input = document.createElement('input');
      input.type = 'text';
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.setAttribute('autocapitalize', 'off');
      input.setAttribute('enterkeyhint', 'done');
      input.setAttribute('aria-label', cell.label);
      const said = element('span', 'visually-hidden');
      said.id = `practice-box-${i}`;
      input.setAttribute('aria-describedby', said.id);
      const sign = element('span', 'mark');
      sign.setAttribute('aria-hidden', 'true');
      box.append(input, sign, said);
      place(box, ROWS[cell.step], cell.column + 2);
      input.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;
        event.preventDefault();
        check();
      });
      const made = {cell, box, input, said, mark: sign};
      // A box changed since the last check has no verdict until the next.
      input.addEventListener('input', () => mark(made, 'empty'));
      return made;
    });
  }

  // The grid as the screen has it, or turned a quarter (the tableau's
  // columns as rows) where its columns would be too narrow for a thumb.
  function fitGrid() {
    if (!problem || view.hidden) return;
    const columns = problem.given.coefficients.length + 1;
    grid.classList.toggle('turned', work.clientWidth / columns < 64);
  }
  window.addEventListener('resize', fitGrid);
  window.synthdivTabs.onShow('practice', fitGrid);

  function start(given, source) {
    note.hidden = true;
    if (given.error) {
      tellProblem(given.error);
      return false;
    }
    const lines = given.given.split('\n').filter((line) => line !== '');
    $('practice-title').textContent = lines[0];
    $('practice-given').textContent = lines.slice(1).join(' ') + (source ? ` ${source}` : '');
    work.hidden = false;
    // On a phone the choices would push the grid out of sight; their
    // summary stays, to open them again.
    if (window.innerWidth < 700) $('practice-choices').open = false;
    problem = {given, boxes: layOut(given), firstChecks: given.cells.map(() => null), done: false, seed: given.seed ?? null};
    say('');
    scoreLine.textContent = runText();
    stepsBox.replaceChildren();
    fitGrid();
    problem.boxes[0].input.focus();
    return true;
  }

  function answers() {
    return problem.boxes.map(({input}) => input.value.replace(/[\r\n]+/g, ' ')).join('\n');
  }

  function mark(box, verdict, message) {
    if (verdict === 'empty') {
      delete box.box.dataset.verdict;
      box.mark.textContent = '';
      box.said.textContent = '';
      box.input.removeAttribute('aria-invalid');
      return;
    }
    box.box.dataset.verdict = verdict;
    box.mark.textContent = MARKS[verdict];
    box.said.textContent = verdict === 'right' ? 'Right.' : message;
    if (verdict === 'wrong') {
      box.input.setAttribute('aria-invalid', 'true');
    } else {
      box.input.removeAttribute('aria-invalid');
    }
  }

  function runText() {
    if (run.problems === 0) return '';
    return `This run: ${run.right} of ${plural(run.boxes, 'box')} right at the first check, in ${run.problems} ${run.problems === 1 ? 'problem' : 'problems'}.`;
  }

  function finish() {
    if (problem.done) return;
    problem.done = true;
    const right = problem.firstChecks.filter((first) => first === true).length;
    const boxes = problem.boxes.length;
    run.right += right;
    run.boxes += boxes;
    run.problems += 1;
    scoreLine.textContent = `This problem: ${right} of ${plural(boxes, 'box')} right at the first check. ${runText()}`;
  }

  function check() {
    if (!problem || !program) return;
    const started = performance.now();
    const result = program.call('page_practice_check', ['string'], [answers()]);
    result.cells.forEach(({verdict, message}, i) => {
      const box = problem.boxes[i];
      if (box.box.dataset.verdict === 'hint' || box.box.dataset.verdict === 'shown') {
        if (verdict === 'right') return;  // keeps its mark: it was given, not found
      }
      mark(box, verdict, message);
      if (problem.firstChecks[i] === null && verdict !== 'empty' && verdict !== 'not a number') {
        problem.firstChecks[i] = verdict === 'right';
      }
    });
    const count = problem.boxes.length;
    let text;
    if (result.right === count) {
      const steps = program.call('page_practice_show', [], []).steps.trimEnd().split('\n');
      text = `All ${count} boxes right. ${steps[steps.length - 1]}`;
    } else {
      text = `${result.right} of ${plural(count, 'box')} right.`;
      // The first box that breaks its step, else the first told something.
      let told = result.firstWrong;
      if (told < 0) told = result.cells.findIndex(({verdict}) => verdict !== 'right' && verdict !== 'empty');
      if (told >= 0) text += ` ${capitalized(problem.boxes[told].cell.label)}: ${result.cells[told].message}`;
    }
    say(text);
    checkTimes.push(performance.now() - started);
    if (result.right === count) {
      finish();
      $('practice-next').focus();
    }
  }

  function hint() {
    if (!problem || !program) return;
    const given = program.call('page_practice_hint', ['string'], [answers()]);
    if (given.cell < 0) {
      say('Every box is right: check to finish.');
      return;
    }
    const box = problem.boxes[given.cell];
    box.input.value = given.text;
    mark(box, 'hint', given.sentence);
    if (problem.firstChecks[given.cell] === null) problem.firstChecks[given.cell] = false;
    say(`Hint for ${box.cell.label}: ${given.sentence}`);
    (problem.boxes[given.cell + 1] ?? {input: $('practice-check')}).input.focus();
  }

  function show() {
    if (!problem || !program) return;
    const shown = program.call('page_practice_show', [], []);
    problem.boxes.forEach((box, i) => {
      if (box.input.value.trim() === shown.answers[i] && box.box.dataset.verdict === 'right') return;
      box.input.value = shown.answers[i];
      mark(box, 'shown', `Shown: ${shown.answers[i]}.`);
      if (problem.firstChecks[i] === null) problem.firstChecks[i] = false;
    });
    stepsBox.replaceChildren(...shown.steps.split('\n').filter((line) => line !== '').map((line) => element('p', '', line)));
    say('Every box is filled in, and the steps are below.');
    finish();
  }

  const randomSeed = () => String(crypto.getRandomValues(new Uint32Array(1))[0]);

  function makeProblem(seed) {
    const numbers = [made.low, made.high, made.leadingLow, made.leadingHigh]
      .map((field) => (field.value.trim() === '' ? NaN : Number(field.value)));
    if (numbers.some((number) => !Number.isInteger(number))) {
      tellProblem('The ranges are whole numbers from -999 to 999.');
      return false;
    }
    made.seed.value = seed;
    const given = program.call('page_practice_made', ['number', 'number', 'number', 'number', 'number', 'string'],
      [Number(made.degree.value), ...numbers, seed]);
    return start(given, `Made to order with seed ${seed}: the same seed and settings give this problem again.`);
  }

  function typedProblem(polynomial, divisor) {
    typed.polynomial.value = polynomial;
    typed.divisor.value = divisor;
    return start(program.call('page_practice_typed', ['string', 'string'], [polynomial, divisor]), '');
  }

  made.form.addEventListener('submit', async (event) => {
    event.preventDefault();
    await ready();
    makeProblem(made.seed.value.trim() || randomSeed());
  });
  typed.form.addEventListener('submit', async (event) => {
    event.preventDefault();
    await ready();
    typedProblem(typed.polynomial.value, typed.divisor.value);
  });
  $('practice-check').addEventListener('click', check);
  $('practice-hint').addEventListener('click', hint);
  $('practice-show').addEventListener('click', show);
  // The next problem made to order: the seed after the last one's, so that
  // a class that starts from one seed goes through the same problems.
  $('practice-next').addEventListener('click', () => {
    if (!program) return;
    makeProblem(problem && problem.seed !== null ? String(BigInt(problem.seed) + 1n) : randomSeed());
  });

  // #practice=POLYNOMIAL:ROOT opens that problem.
  async function openFromAddress() {
    const asked = window.synthdivTabs.givenProblem('practice');
    if (asked === null) return;
    await ready();
    if (asked.error) {
      tellProblem(asked.error);
      return;
    }
    typedProblem(asked.polynomial, asked.divisor);
  }
  openFromAddress();
  window.addEventListener('hashchange', openFromAddress);

  // For the page's tests.
  window.synthdivPractice = {
    ready: () => program !== null,
    checkTimes: () => [...checkTimes],
  };
})();
