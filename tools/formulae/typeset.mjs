// Typesets the twenty formulas of the formula panels with MathJax and writes
// each as a small SVG file that the window draws as it is: fixed pixel size,
// fixed colour, plain paths (no fonts, no references, no CSS).
//
// Usage: node typeset.mjs OUTPUT_DIR
// Writes OUTPUT_DIR/oleEQ<k>.svg for k = 0..19 and prints one line per file
// with its size and the scale it was typeset at.

import {mkdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {liteAdaptor} from 'mathjax-full/js/adaptors/liteAdaptor.js';
import {RegisterHTMLHandler} from 'mathjax-full/js/handlers/html.js';
import {TeX} from 'mathjax-full/js/input/tex.js';
import {mathjax} from 'mathjax-full/js/mathjax.js';
import {SVG} from 'mathjax-full/js/output/svg.js';

// k is the index of the formula control, oleEQ(k), and of the caption above
// it. The panels number their formulas in different orders: the triangular
// one counts from its top width (4) back to its area (7).
const FORMULAE = [
  // Rectangular
  {k: 0, tex: 'A = by'},
  {k: 1, tex: 'P = b + 2y'},
  {k: 2, tex: 'R = \\frac{by}{b + 2y}'},
  {k: 3, tex: 'T = b'},
  // Triangular
  {k: 7, tex: 'A = zy^2'},
  {k: 6, tex: 'P = 2y\\sqrt{1 + z^2}'},
  {k: 5, tex: 'R = \\frac{A}{P}'},
  {k: 4, tex: 'T = 2zy'},
  // Trapezoidal: a side slope for each bank
  {k: 8, tex: 'A = \\frac{y}{2}(b + T)'},
  {k: 9, tex: 'P = b + y\\bigl(\\sqrt{1 + z_1^2} + \\sqrt{1 + z_2^2}\\bigr)'},
  {k: 10, tex: 'R = \\frac{A}{P}'},
  {k: 11, tex: 'T = b + y(z_1 + z_2)'},
  // Circular: θ is the angle at the centre on the side of the water
  {k: 12, tex: 'A = \\frac{1}{8}(\\theta - \\sin\\theta)d^2'},
  {k: 13, tex: 'P = \\frac{1}{2}\\theta d'},
  {k: 14, tex: 'R = \\frac{A}{P}'},
  {k: 15, tex: 'T = \\left(\\sin\\frac{1}{2}\\theta\\right)d'},
  // Parabolic: the short form of the wetted perimeter
  {k: 16, tex: 'A = \\frac{2}{3}Ty'},
  {k: 17, tex: 'P = T + \\frac{8}{3}\\frac{y^2}{T}'},
  {k: 18, tex: 'R = \\frac{A}{P}'},
  {k: 19, tex: 'T = \\frac{3}{2}\\frac{A}{y}'},
];

// The place of each formula in its panel, in pixels (2295 x 495 twips).
const BOX = {width: 153, height: 33};
// Pixels of the em square. The tallest formulas, a fraction in parentheses,
// just fit the box's height at this size; one that is too wide is typeset
// smaller rather than cut off.
const EM_PIXELS = 13;
// Blank pixels kept around the ink: italic letters and delimiters may reach a
// little beyond the box that MathJax gives them.
const MARGIN = 1;
// Black, as the letters of the sketch that the formulas speak of.
const INK = '#000000';

// What the window does not need: MathJax's hooks for its own scripts and for
// web pages.
const DROPPED_ATTRIBUTES = [
  'data-mml-node', 'data-c', 'data-mjx-texclass', 'role', 'focusable', 'style', 'aria-hidden',
  'xmlns:xlink',
];

function typesetter() {
  const adaptor = liteAdaptor();
  RegisterHTMLHandler(adaptor);
  const document = mathjax.document('', {
    InputJax: new TeX({packages: ['base']}),
    // Paths in place, not shared through <use>: every file stands alone.
    OutputJax: new SVG({fontCache: 'none'}),
  });
  return {adaptor, document};
}

function clean(adaptor, node) {
  if (adaptor.kind(node) === '#text') return;
  for (const name of DROPPED_ATTRIBUTES) adaptor.removeAttribute(node, name);
  for (const name of ['fill', 'stroke']) {
    if (adaptor.getAttribute(node, name) === 'currentColor') adaptor.setAttribute(node, name, INK);
  }
  for (const child of adaptor.childNodes(node)) clean(adaptor, child);
}

function escapeXml(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

// The formula as an SVG of whole pixels: MathJax's box, scaled to EM_PIXELS
// (or less where the formula would not fit its place), with MARGIN around it.
function typeset({adaptor, document}, tex) {
  const svg = adaptor.firstChild(document.convert(tex, {display: true}));
  if (adaptor.kind(svg) !== 'svg') throw new Error(`MathJax gave no SVG for ${tex}`);
  const error = adaptor.tags(svg, 'g').find((g) => adaptor.getAttribute(g, 'data-mml-node') === 'merror');
  if (error !== undefined) throw new Error(`TeX error in ${tex}`);
  const [x, y, w, h] = adaptor.getAttribute(svg, 'viewBox').split(/\s+/).map(Number);

  const pixelsPerUnit = EM_PIXELS / 1000;  // MathJax draws in thousandths of an em
  const scale = Math.min(
      1, (BOX.width - 2 * MARGIN - 1) / (w * pixelsPerUnit),
      (BOX.height - 2 * MARGIN - 1) / (h * pixelsPerUnit));
  const unitsPerPixel = 1 / (pixelsPerUnit * scale);
  const width = Math.ceil(w / unitsPerPixel + 2 * MARGIN);
  const height = Math.ceil(h / unitsPerPixel + 2 * MARGIN);
  // Widen the view box to the whole pixels, the formula in its middle.
  const vw = width * unitsPerPixel;
  const vh = height * unitsPerPixel;
  const viewBox = [x - (vw - w) / 2, y - (vh - h) / 2, vw, vh].map((v) => +v.toFixed(1));

  clean(adaptor, svg);
  adaptor.setAttribute(svg, 'width', String(width));
  adaptor.setAttribute(svg, 'height', String(height));
  adaptor.setAttribute(svg, 'viewBox', viewBox.join(' '));
  const body = adaptor.innerHTML(svg).replace(/><\/(path|rect)>/g, '/>').replace(/></g, '>\n<');
  const text = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
      `viewBox="${viewBox.join(' ')}">\n<title>${escapeXml(tex)}</title>\n${body}\n</svg>\n`;
  return {text, width, height, scale};
}

function main() {
  const out = process.argv[2];
  if (out === undefined) {
    console.error('usage: node typeset.mjs OUTPUT_DIR');
    process.exit(2);
  }
  mkdirSync(out, {recursive: true});
  const jax = typesetter();
  for (const {k, tex} of [...FORMULAE].sort((a, b) => a.k - b.k)) {
    const {text, width, height, scale} = typeset(jax, tex);
    if (width > BOX.width || height > BOX.height) {
      throw new Error(`oleEQ${k} is ${width} x ${height} pixels, more than its place`);
    }
    const file = join(out, `oleEQ${k}.svg`);
    writeFileSync(file, text);
    const size = `${width} x ${height}`.padEnd(9);
    const note = scale < 1 ? `  typeset at ${Math.round(scale * 100)} % to fit` : '';
    console.log(`${file}  ${size}${note}  ${tex}`);
  }
}

main();
