// The send page's script run against a small stand-in for the DOM, fetch, XMLHttpRequest and timers:
// the offer it makes, its polls, two uploads at a time, a 409 and an interruption resumed from the
// computer's count, a 503 paused, a 410 that stops everything, and the offers it refuses itself.
// Usage: node send_page_script_test.js PAGE, the page as written or as built with its catalogues (exit 0
// when every check holds, 1 otherwise).
"use strict";
const { script, table } = require("./send_page_parts.js")(process.argv[2]);

function makeEl(tag, id) {
  const el = {
    tag, id, children: [], listeners: {}, dataset: {}, hidden: false, disabled: false, className: "",
    _text: "", value: "", max: 1, files: [], type: "",
    get textContent() { return this._text + this.children.map(c => c.textContent).join(""); },
    set textContent(t) { this._text = t; this.children = []; },
    appendChild(c) { this.children.push(c); return c; },
    addEventListener(t, f) { (this.listeners[t] = this.listeners[t] || []).push(f); },
    fire(t, e) { (this.listeners[t] || []).forEach(f => f(e || {})); },
    classList: { toggle() {} },
  };
  return el;
}
const ids = {};
["files", "choose", "send", "status", "rows", "again", "app", "heading", "catalogues"].forEach(i => ids[i] = makeEl("x", i));
ids.catalogues.textContent = table;
const document = { getElementById: i => ids[i], createElement: t => makeEl(t), documentElement: {}, title: "" };
// A browser that prefers English: the page speaks its source texts whatever catalogues it holds.
const navigator = { languages: ["en-US", "de"], language: "en-US" };
// Timers run only when a check runs them: no check waits for time to pass.
const timers = [];
const window = { setTimeout: f => timers.push(f), addEventListener() {}, removeEventListener() {} };

// Each request takes the next of the answers a check queued; one more request than answers fails.
const fetchLog = [];
const fetchAnswers = [];
function fetch(path, opts) {
  fetchLog.push(path + " " + JSON.stringify(opts.headers) + (opts.body ? " body=" + JSON.stringify(opts.body) : ""));
  const a = fetchAnswers.shift();
  if (!a) {
    check(false, "a request with no answer queued: " + path);
    return new Promise(() => {});
  }
  return Promise.resolve({ status: a[0], text: () => Promise.resolve(a[1]) });
}
const xhrs = [];
class XMLHttpRequest {
  constructor() { this.upload = makeEl("upload"); this.l = {}; this.headers = {}; xhrs.push(this); }
  addEventListener(t, f) { (this.l[t] = this.l[t] || []).push(f); }
  open(m, p) { this.method = m; this.path = p; }
  setRequestHeader(k, v) { this.headers[k] = v; }
  send(body) { this.body = body; }
  abort() { this.aborted = true; (this.l.abort || []).forEach(f => f()); }
  finish(status, text) { this.status = status; this.responseText = text; (this.l.load || []).forEach(f => f()); }
  fail() { (this.l.error || []).forEach(f => f()); }
}
function file(name, size) { return { name, size, slice(from) { return { from, size: size - from }; } }; }

new Function("document", "window", "navigator", "fetch", "XMLHttpRequest", script)(document, window, navigator, fetch,
                                                                               XMLHttpRequest);
const flush = () => new Promise(r => setImmediate(r));
const settle = async () => { for (let i = 0; i < 5; i++) await flush(); };
const status = () => ids.status.textContent;
const row = i => ids.rows.children[i];
const result = i => row(i).children[2].children[0].textContent;
const retry = i => row(i).children[3];
let failures = 0;
function check(cond, what) {
  if (!cond) {
    console.log("FAILED:", what, "| status:", status());
    failures += 1;
  } else {
    console.log("ok:", what);
  }
}

(async () => {
  const B = "0123456789abcdef0123456789abcdef", S = "fedcba9876543210fedcba9876543210";
  check(!ids.app.hidden && ids.send.disabled, "shown, Send disabled with nothing chosen");
  check(document.documentElement.lang === "en" && document.title === "Send to this PC" &&
        ids.choose.textContent === "Choose files", "in English: " + document.documentElement.lang);
  ids.files.files = [file("a b.txt", 10), file("<img src=x onerror=alert(1)>", 2000), file("\ud800x", 0)];
  ids.files.fire("change");
  check(ids.rows.children.length === 3 && !ids.send.disabled, "three rows, Send enabled: " + status());
  check(row(1).children[0].children[0].textContent === "<img src=x onerror=alert(1)>", "hostile name as text");
  check(row(1).dataset.index === "1", "data-index");
  fetchAnswers.push([200, B + "\n"], [200, "waiting\n"], [200, "accepted " + S + "\n"]);
  ids.send.fire("click");
  await settle();
  check(fetchLog[0].includes('body="10 a%20b.txt\\n2000 %3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E\\n0 %EF%BF%BDx\\n"'), "offer body " + fetchLog[0]);
  check(status().startsWith("Waiting for the owner"), "waiting shown");
  check(fetchLog[1].startsWith("/send/wait") && fetchLog[1].includes(B), "poll " + fetchLog[1]);
  check(timers.length === 1, "next poll scheduled");
  timers.shift()(); await settle();
  check(xhrs.length === 2, "two uploads at once, not three: " + xhrs.length);
  check(xhrs[0].path === "/send/file/0" && xhrs[0].headers["X-Halvane-Secret"] === S && xhrs[0].body.from === 0, "PUT 0 with secret");
  xhrs[0].upload.fire("progress", { loaded: 5 });
  check(row(0).children[1].value === 5, "progress");
  xhrs[0].finish(200, "a b.txt\n");
  check(result(0) === "Arrived as a b.txt", "done 0: " + result(0));
  check(xhrs.length === 3 && xhrs[2].path === "/send/file/2", "third starts when first ends");
  xhrs[1].fail();
  check(result(1) === "Interrupted" && !retry(1).hidden, "interrupted with retry");
  fetchAnswers.push([200, "0\n0\n0\n"]);
  xhrs[2].finish(409, "Conflict\n");
  await settle();
  check(xhrs.length === 4 && xhrs[3].path === "/send/file/2", "409 resent after state");
  xhrs[3].finish(200, "x\n");
  check(status().includes("1 of 3 files did not arrive"), "partial: " + status());
  fetchAnswers.push([200, "10\n1500\n0\n"]);
  retry(1).fire("click");
  await settle();
  check(fetchLog[fetchLog.length - 1].startsWith("/send/state") && fetchLog[fetchLog.length - 1].includes(S), "state asked");
  check(xhrs.length === 5 && xhrs[4].body.from === 1500 && xhrs[4].body.size === 500, "resumed from 1500");
  xhrs[4].upload.fire("progress", { loaded: 100 });
  check(row(1).children[1].value === 1600, "progress counts the resumed part");
  xhrs[4].finish(200, "evil.txt\n");
  check(status() === "All 3 files have arrived.", "all arrived: " + status());
  check(!ids.again.hidden, "again shown");

  // Another batch: 503 busy, then 410 ends it, aborting the other upload.
  ids.again.fire("click");
  ids.files.files = [file("p", 1), file("q", 1), file("r", 1)];
  ids.files.fire("change");
  fetchAnswers.push([200, B], [200, "accepted " + S]);
  ids.send.fire("click"); await settle();
  const base = xhrs.length - 2;
  xhrs[base].finish(503, "busy");
  check(result(0).includes("busy") && timers.length === 1, "503 pauses");
  check(xhrs.length === base + 3, "slot given to the next file");
  timers.shift()(); await settle();
  check(xhrs.length === base + 3, "paused file waits for a slot");
  xhrs[base + 1].finish(410, "stopped");
  check(xhrs[base + 2].aborted, "other upload aborted");
  check(status() === "The owner stopped receiving files.", "410: " + status());
  check(result(0) === "Not sent" && retry(2).hidden, "rows not sent, no retry");

  // Declined and refused offers.
  ids.again.fire("click");
  ids.files.files = [file("z", 1)];
  ids.files.fire("change");
  fetchAnswers.push([503, "Too many\n"]);
  ids.send.fire("click"); await settle();
  check(status().includes("try again in a moment") && !ids.send.disabled, "503 offer: " + status());
  fetchAnswers.push([200, B], [200, "declined\n"]);
  ids.send.fire("click"); await settle();
  check(status().includes("declined"), "declined: " + status());
  ids.again.fire("click");
  ids.files.files = Array.from({ length: 1001 }, (_, i) => file("f" + i, 1));
  ids.files.fire("change");
  check(ids.send.disabled && status().includes("at most 1,000"), "too many: " + status());
  ids.files.files = Array.from({ length: 300 }, (_, i) => file("n".repeat(250) + i, 1));
  ids.files.fire("change");
  check(ids.send.disabled && status().includes("too long"), "too long: " + status());
  check(fetchAnswers.length === 0, "every queued answer asked for");
  process.exit(failures === 0 ? 0 : 1);
})();
