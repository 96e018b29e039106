'use strict';
// The page's views as tabs: the program, practice and factoring. The tabs
// are buttons in a tab list, one of them in the Tab order, the arrow keys,
// Home and End moving among them, as screen readers tell tabs to work. The
// address's fragment opens the view it names: #practice and #factor, with
// or without a problem after "=", and #divide=... for the program.
window.synthdivTabs = (() => {
  const tabs = [...document.querySelectorAll('#views [role="tab"]')];
  const nameOf = (tab) => tab.getAttribute('aria-controls');
  const handlers = {};
  let current = null;

  function show(name, {focus = false} = {}) {
    for (const tab of tabs) {
      const selected = nameOf(tab) === name;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
      document.getElementById(nameOf(tab)).hidden = !selected;
      if (selected && focus) tab.focus();
    }
    if (current === name) return;
    current = name;
    for (const handler of handlers[name] ?? []) handler();
  }

  const asked = () => {
    const match = /^#(practice|factor)(=|$)/.exec(location.hash);
    return match ? match[1] : 'program';
  };

  tabs.forEach((tab, i) => {
    tab.addEventListener('click', () => show(nameOf(tab)));
    tab.addEventListener('keydown', (event) => {
      const to = {ArrowRight: i + 1, ArrowLeft: i - 1, Home: 0, End: tabs.length - 1}[event.key];
      if (to === undefined) return;
      event.preventDefault();
      show(nameOf(tabs[(to + tabs.length) % tabs.length]), {focus: true});
    });
  });
  window.addEventListener('hashchange', () => show(asked()));

  // The text after "#name=" in the address, or null.
  function given(name) {
    const prefix = `#${name}=`;
    if (!location.hash.startsWith(prefix)) return null;
    const text = location.hash.slice(prefix.length);
    try {
      return decodeURIComponent(text);
    } catch {
      return text;  // a stray "%": the text as it stands
    }
  }

  // A problem in the address: the polynomial, then the root or divisor
  // after the last colon.
  function givenProblem(name) {
    const text = given(name);
    if (text === null) return null;
    const colon = text.lastIndexOf(':');
    if (colon < 0) return {error: `The address gives no root: put it after a colon, as in #${name}=x^3-6x^2+11x-6:2.`};
    return {polynomial: text.slice(0, colon), divisor: text.slice(colon + 1)};
  }

  return {
    show,
    given,
    givenProblem,
    showAsked: () => show(asked()),
    // Called each time the view is shown again.
    onShow(name, handler) { (handlers[name] ??= []).push(handler); },
    current: () => current,
  };
})();
