// Sessions typed into the page and, as the same bytes, into the native
// program. Keys: "\n" Enter, "\b" Backspace, "\x1b" Esc, "←" Left.
// `cursors` lists [after how many keys, row, column] where the emulator's
// cursor must stand.
export const SESSIONS = [
  {name: 'road of one division', keys: '1\n-6\n11\n-6\n\n2\n\n\n', cursors: [[1, 2, 11], [16, 3, 1]]},
  {name: 'fractions, exponents and a zero divisor', keys: '1/3\n-2.5e1\n3/0\n\n1/2\nx\n'},
  {name: 'huge and tiny numbers, a product that overflows', keys: '1e4000\n-2.5e-4000\n7\n\n1e4000\n \n'},
  {name: 'eight coefficients', keys: '1\n-2\n3\n-4\n5\n-6\n7\n-8\n-1\n \n'},
  {
    name: 'Backspace, Left and Esc editing',
    keys: '12←3\b\b45\n7\x1b9\n\n1\x1b\b2←-2\n\n\n',
    // "12", Left, "3" leaves "13"; Esc on "7" leaves the field empty again;
    // Backspace on the empty root does nothing.
    cursors: [[3, 2, 11], [4, 2, 12], [9, 2, 18], [11, 2, 18], [12, 2, 19], [14, 2, 1], [17, 2, 1], [21, 2, 3], [24, 3, 1]],
  },
  {
    name: 'one character off for each Backspace',
    keys: '123\b\n45\b\n\n26\b\n\n\n',
    // "123", Backspace leaves "12": a Backspace taken twice would leave "1",
    // then an empty second coefficient and an empty root.
    cursors: [[4, 2, 12], [8, 2, 19]],
  },
  {name: 'a second root', keys: '1\n0\n-1\n\n1\n\n-1\n\n\n'},
  {name: 'the empty root', keys: '\n5\n\n\n', cursors: [[1, 2, 10], [4, 2, 1], [5, 3, 1]]},
];
