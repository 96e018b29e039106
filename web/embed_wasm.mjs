// Writes the program's WebAssembly into a classic script, so that a page
// opened as a file, which may not fetch a .wasm, still has it: one string,
// a character a byte, and the table that turns each character's code back
// into its byte. The commonest bytes become the ASCII characters a string
// literal holds as they are, one byte each in UTF-8, and the rest the
// characters from U+0080 up. Unlike base64, this keeps the bytes' own
// patterns for gzip to find.
//   node embed_wasm.mjs <module.wasm> <output.js>
import {readFileSync, writeFileSync} from 'node:fs';

const [input, output] = process.argv.slice(2);
const bytes = readFileSync(input);

const counts = new Array(256).fill(0);
for (const byte of bytes) counts[byte] += 1;
const byFrequency = [...counts.keys()].sort((a, b) => counts[b] - counts[a] || a - b);
// NUL, the line ends, the quote and the backslash cannot stand as themselves.
const plain = [...Array(128).keys()].filter((code) => ![0x00, 0x0a, 0x0d, 0x22, 0x5c].includes(code));
const codes = [...plain, ...Array.from({length: 256 - plain.length}, (_, i) => 0x80 + i)];
const codeOf = new Array(256);
const byteOf = new Array(codes[codes.length - 1] + 1).fill(0);
byFrequency.forEach((byte, rank) => {
  codeOf[byte] = codes[rank];
  byteOf[codes[rank]] = byte;
});

const characters = new Array(bytes.length);
for (let i = 0; i < bytes.length; i++) characters[i] = String.fromCharCode(codeOf[bytes[i]]);
writeFileSync(output,
  `window.synthdivWasm = {bytes: [${byteOf.join(',')}],\n` +
  `  text: "${characters.join('')}"};\n`, 'utf8');
