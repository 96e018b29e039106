// Turns an ES module bundle whose only export is one name into a classic
// script that sets that name on window: a page opened as a file may not
// load a module script, and the emulator's module bundle is the smaller of
// the two it ships. Stops if the bundle is not of that shape, so that a new
// version of it is looked at rather than broken quietly.
//   node classic_script.mjs <bundle.mjs> <output.js> <exported name>
import {readFileSync, writeFileSync} from 'node:fs';

const [input, output, name] = process.argv.slice(2);
const text = readFileSync(input, 'utf8');
const ending = /export\s*\{\s*([\w$]+)\s+as\s+([\w$]+)\s*\};?\s*(\/\/# sourceMappingURL=\S*\s*)?$/;
const found = text.match(ending);
if (!found || found[2] !== name || /\bexport\s*[{*]|\bimport\s*[{*("'`]|\bimport\.meta\b/.test(text.slice(0, found.index))) {
  console.error(`${input}: not a bundle whose one export is ${name}`);
  process.exit(1);
}
// A module's code is strict and has no `this` of its own.
writeFileSync(output, `(function () {\n'use strict';\n${text.slice(0, found.index)}\nwindow.${name} = ${found[1]};\n})();\n`);
