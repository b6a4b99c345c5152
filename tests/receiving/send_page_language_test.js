// Which catalogue the send page speaks for a browser's languages, and what it says in it: the page as
// built, its script run once per case against a stand-in for the DOM. The expected texts are read from
// the page's own table, so the case checks the choice, the plural forms and the placeholders, and the
// browser test checks the table against the catalogues.
// Usage: node send_page_language_test.js PAGE (exit 0 when every check holds, 1 otherwise).
"use strict";
const { script, table } = require("./send_page_parts.js")(process.argv[2]);
const catalogues = JSON.parse(table);

let failures = 0;
function check(cond, what) {
  console.log((cond ? "ok: " : "FAILED: ") + what);
  failures += cond ? 0 : 1;
}

function element(id) {
  return {
    id, children: [], listeners: {}, dataset: {}, hidden: false, disabled: false, className: "", textContent: "",
    value: "", files: [], classList: { toggle() {} },
    appendChild(c) { this.children.push(c); return c; },
    addEventListener(t, f) { (this.listeners[t] = this.listeners[t] || []).push(f); },
    fire(t) { (this.listeners[t] || []).forEach(f => f({})); },
  };
}

// The page loaded by a browser whose languages are `languages`; what it shows.
function load(languages) {
  const ids = {};
  ["files", "choose", "send", "status", "rows", "again", "app", "heading", "catalogues"].forEach(i => ids[i] = element(i));
  ids.catalogues.textContent = table;
  const document = { getElementById: i => ids[i], createElement: () => element(), documentElement: {}, title: "" };
  const navigator = { languages, language: languages[0] };
  const window = { setTimeout() {}, addEventListener() {}, removeEventListener() {} };
  new Function("document", "window", "navigator", "fetch", "XMLHttpRequest", script)(document, window, navigator);
  return { ids, root: document.documentElement, title: document.title };
}

// What the catalogue `name` makes of `source` (for `n` when it has a count), with the page's rules.
function expected(name, source, n) {
  const found = name && catalogues[name].texts[source];
  if (!found) {
    return n === undefined ? source : source.replace(/%n/g, String(n));
  }
  const text = typeof found === "string" ? found : found.forms[Number(found.pick[n < 100 ? n : 100 + n % 100])];
  return n === undefined ? text : text.replace(/%n/g, String(n));
}

const names = Object.keys(catalogues);
check(names.length >= 11, "the built page holds the catalogues: " + names.join(" "));
for (const name of names) {
  const texts = catalogues[name].texts;
  check(Object.keys(texts).length > 0 && typeof texts["Choose files"] === "string", name + " translates the page");
}

// [browser's languages, the catalogue the page speaks (null: English)]
const cases = [
  [["de-DE"], "de"], [["de-AT", "en"], "de"], [["pt"], "pt_BR"], [["pt-BR"], "pt_BR"], [["pt-PT"], "pt_BR"],
  [["zh-CN"], "zh_CN"], [["zh-Hans-SG"], "zh_CN"], [["zh-TW", "ja"], "ja"], [["zh-Hant"], null],
  [["en-US", "de"], null], [["nl", "fr-CA"], "fr"], [["nl"], null], [[""], null], [["ar-EG"], "ar"],
  [["UK-ua"], "uk"], [["x-\u0000<>"], null],
];
for (const [languages, name] of cases) {
  if (name !== null && !catalogues[name]) {
    check(false, name + " is not among the built catalogues");
    continue;
  }
  const page = load(languages);
  const lang = name === null ? "en" : catalogues[name].lang;
  check(page.root.lang === lang && page.root.dir === (name === "ar" ? "rtl" : "ltr"),
        JSON.stringify(languages) + " speaks " + lang + ": got " + page.root.lang + " " + page.root.dir);
  check(page.title === expected(name, "Send to this PC") && page.ids.choose.textContent === expected(name, "Choose files") &&
        page.ids.status.textContent === expected(name, "Choose the files to send."),
        JSON.stringify(languages) + ": title, button and status in " + lang);
}

// Counts in each language's plural forms: 0, 1, 2, 3, 5, 11, 21, 22, 101, 111 and 1001 files.
for (const name of names) {
  const counts = [0, 1, 2, 3, 5, 11, 21, 22, 101, 111, 1001];
  let wrong = "";
  for (const count of counts) {
    const page = load([catalogues[name].lang]);
    page.ids.files.files = Array.from({ length: count }, (_, i) => ({ name: "f" + i, size: 0 }));
    page.ids.files.fire("change");
    const shown = page.ids.status.textContent;
    if (count === 0) {
      continue;
    }
    let want;
    if (count > 1000) {
      want = expected(name, "These are %n files: send at most %1 at a time.", count);
    } else {
      want = count === 1 ? expected(name, "1 file, %1.") : expected(name, "%n files, %1.", count);
    }
    // The placeholders are the part the page fills; the rest must be the catalogue's form.
    const pattern = new RegExp("^" + want.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
                                          .replace(/%[0-9]/g, ".+").replace(/\d+/g, "[\\d\\s.,\u0660-\u066c\u06f0-\u06f9\u00a0\u202f]+") + "$");
    if (!pattern.test(shown) || /%[n0-9]/.test(shown)) {
      wrong += " " + count + ": " + JSON.stringify(shown);
    }
  }
  check(wrong === "", name + ": each count in its own form" + wrong);
}
process.exit(failures === 0 ? 0 : 1);
