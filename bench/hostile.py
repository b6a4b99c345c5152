#!/usr/bin/python3
"""What one hostile allowed client can make Halvane hold: descriptors, the window's time, processor time
and disk space.

Each figure is taken on a Halvane of its own, started afresh for it in every round (as bench.py's
"halvane-recv": its real window on a private Xvfb, in a network namespace of its own, its "Receive files"
switch turned on through the window, its first offer from 127.0.0.1 answered with "Accept from 127.0.0.1
until Halvane ends"), so that what one figure leaves behind (kept files, batches, rows) does not weigh on
the next. Figures are medians over --rounds with min and max.

1. Cut uploads: one accepted batch of CUT_FILES files of CUT_SIZE bytes; each upload sends its head and
   one byte of the body, then ends its sending side and waits for the server to close (the server has then
   taken the cut and keeps the file for a resume). The process's descriptors before and after, and the
   status of a download of 4k.bin afterwards.
2. Offers against the window: four offers of 1000 files each (about 62 KB bodies) from the accepted
   127.0.0.1, sent at once, and as soon as their bytes are sent, while the window takes them, a knock from
   an address that is not allowed (its challenge, then its waiting page, which the window must give) and a
   download of 1m.bin (which waits for the window after each chunk). Both times (each bounded by
   WAIT_BOUND_S; what runs out is reported as such), the same taken idle just before, the window's
   thread's CPU seconds from the offers to the last answer and in the SETTLE_S seconds after, and how
   many of the four offers were taken.
3. Refused offers: from 127.0.0.2 (allowed in user.txt, never accepted until the end, so its offers wait
   for the owner), twenty offers of 1000 files all named "same.jpg" sent at once. The whole process's CPU
   seconds from the first byte sent to the last answer, and the answers (200 / 503 / other).
4. Disk during uploads: the received folder on a tmpfs of FILL_TMPFS_MIB mounted by this script (the
   program keeps 1 GiB free, so one 150 MiB file fits at a time). The server lets two uploads of an address
   run at once and eight in all, so FILL_ADDRESSES addresses, each accepted until the end in the window,
   offer two files of 150 MiB each, and all eight uploads start at once. The lowest free space sampled
   every SAMPLE_S, and the answers (200 / 507 / 503 / other).

The clients run inside the server's namespace: curl and knock.py through bench.py, and this script itself
in --client mode for the raw requests. Needs root (namespaces, port 80, the tmpfs mount).

    bench/hostile.py --build-dir DIR [--rounds N] [--json FILE] [--only cut,offers,refused,fill]
"""

import argparse
import concurrent.futures
import ctypes
import json
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import threading
import time

import bench
import knock
from bench import MIB, Server, accepted_batch, curl_get, log, main_thread_cpu_s, run, send_request

HERE = os.path.dirname(os.path.abspath(__file__))
FIGURES = ["cut", "offers", "refused", "fill"]
# What the shared folder holds: the small file fetched after the cuts, and the download timed in figure 2.
FILES = {"4k.bin": 4096, "1m.bin": MIB}
WARM_UP = "1b.bin"  # the warm-up batch's one file, not shared
CUT_FILES = 1000
CUT_SIZE = 1000
OFFERS = 4
OFFER_NAME_LENGTH = 56  # with "1000 " and LF: 62 bytes a line, 62 KB an offer
REFUSED_OFFERS = 20
REFUSED_FROM = "127.0.0.2"
FILL_TMPFS_MIB = 1200
FILL_SIZE = 150 * MIB
FILL_ADDRESSES = ["127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"]
FILL_PER_ADDRESS = 2
SAMPLE_S = 0.02
SETTLE_S = 5  # after figure 2's answers, for the window's CPU
WAIT_BOUND_S = 120  # one request or one upload of a figure
CLIENT_BOUND_S = 600  # one --client run in all
KNOCK_FIRST = 200  # 127.0.0.200 on: apart from the allowed addresses


# ---- the client, run inside the server's namespace -------------------------------------------------


def exchange(source, head, body, timeout, on_sent=None):
    """Connects from `source` to 127.0.0.1:80, sends `head` and `body`, ends the sending side and reads to
    the server's close; returns the answer's status (0 for no answer, -1 for a failed connection or a
    time-out). A `body` shorter than the head's Content-Length is a cut upload: the server, which sees the
    end of the connection's bytes, takes it as the client gone. `on_sent` is called once, when the bytes
    are sent or the sending failed."""
    deadline = time.monotonic() + timeout
    answer = b""
    sent = False
    try:
        with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
            s.settimeout(timeout)
            s.bind((source, 0))
            s.connect(("127.0.0.1", 80))
            s.sendall(head + body)
            s.shutdown(socket.SHUT_WR)
            sent = True
            if on_sent is not None:
                on_sent()
            answer = knock.read_to_close(s, deadline)
    except OSError:
        return -1
    finally:
        if not sent and on_sent is not None:
            on_sent()
    if not answer:
        return 0
    parts = answer.split(b" ", 2)
    return int(parts[1]) if len(parts) > 1 and parts[1].isdigit() else -1


def request_head(method, path, length, fields=()):
    lines = [f"{method} /{path} HTTP/1.1", "Host: 127.0.0.1", "Origin: http://127.0.0.1",
             f"Content-Length: {length}", *fields]
    return ("\r\n".join(lines) + "\r\n\r\n").encode()


def client_cut(job):
    """Cuts the uploads of files 0..count-1 one after another; returns {status: count}."""
    tally = {}
    deadline = time.monotonic() + CLIENT_BOUND_S
    fields = [f"X-Halvane-Batch: {job['batch']}", f"X-Halvane-Secret: {job['secret']}"]
    for index in range(job["count"]):
        if time.monotonic() >= deadline:
            tally["not sent"] = job["count"] - index
            break
        head = request_head("PUT", f"send/file/{index}", job["size"], fields)
        status = exchange(job["source"], head, b"x", WAIT_BOUND_S)
        tally[str(status)] = tally.get(str(status), 0) + 1
    return tally


def client_offers(job):
    """Sends the offers `job['bodies']` at once, each on a connection of its own; prints "sent" once every
    body is sent (or has failed), and returns their statuses in order."""
    bodies = [body.encode() for body in job["bodies"]]
    start = threading.Barrier(len(bodies))
    sent = threading.Barrier(len(bodies) + 1)

    def one(body):
        start.wait(WAIT_BOUND_S)
        head = request_head("POST", "send/offer", len(body), ["Content-Type: text/plain"])
        return exchange(job["source"], head, body, WAIT_BOUND_S, lambda: sent.wait(WAIT_BOUND_S))

    with concurrent.futures.ThreadPoolExecutor(len(bodies)) as pool:
        statuses = pool.map(one, bodies)
        sent.wait(WAIT_BOUND_S)
        print("sent", flush=True)
        return list(statuses)


def client_main():
    # The job comes on standard input: four offers' bodies are more than one argument may hold.
    job = json.load(sys.stdin)
    work = {"cut": client_cut, "offers": client_offers}[job["mode"]]
    print(json.dumps(work(job)), flush=True)


def run_client(server, job, on_sent=None):
    """Runs this script's client mode inside `server`'s namespace, calling `on_sent` when it says that its
    offers are sent; returns its result, None if it gave none."""
    cmd = server.ns.cmd(sys.executable, os.path.abspath(__file__), "--client")
    proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True)
    # Ends the client by its PID (`ip netns exec` has become it) when it overruns its bound.
    bound = threading.Timer(CLIENT_BOUND_S + 30, proc.kill)
    bound.start()
    last = ""
    try:
        proc.stdin.write(json.dumps(job))
        proc.stdin.close()
        for line in proc.stdout:
            if line.strip() == "sent" and on_sent is not None:
                on_sent()
            else:
                last = line
        proc.wait()
    finally:
        bound.cancel()
    try:
        return json.loads(last)
    except ValueError:
        return None


# ---- keys without xdotool ----------------------------------------------------------------------------


def press_xtest(server, window, keys):
    """bench.press through libX11 and the XTest extension, for a machine where bench/run has not installed
    xdotool: gives `window` the keyboard (XSetInputFocus, as xdotool's windowfocus; the focus event comes
    before the keys in the server's queue) and presses `keys` ("alt+r": each key down in order, then up
    in reverse)."""
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    display = x11.XOpenDisplay(server.x.display.encode())
    if not display:
        raise RuntimeError(f"cannot open the display {server.x.display}")
    try:
        names = [{"alt": "Alt_L", "ctrl": "Control_L", "shift": "Shift_L"}.get(k, k) for k in keys.split("+")]
        codes = [x11.XKeysymToKeycode(display, x11.XStringToKeysym(n.encode())) for n in names]
        x11.XSetInputFocus(display, int(window, 16), 2, 0)  # RevertToParent, CurrentTime
        for code in codes:
            xtst.XTestFakeKeyEvent(display, code, 1, 0)
        for code in reversed(codes):
            xtst.XTestFakeKeyEvent(display, code, 0, 0)
        x11.XSync(display, 0)
    finally:
        x11.XCloseDisplay(display)


# ---- the server --------------------------------------------------------------------------------------


class HostileServer(Server):
    """bench.py's "halvane-recv" with more addresses allowed in user.txt and, for the fill figure, the
    received folder on a tmpfs of `tmpfs_mib` (unmounted by stop())."""

    def __init__(self, work, root, build_dir, repo, allowed, tmpfs_mib=0):
        super().__init__("halvane-recv", work, root, build_dir, repo)
        self.allowed = allowed
        self.tmpfs_mib = tmpfs_mib
        self.mounted = False

    def prepare(self):
        argv, env = super().prepare()
        with open(os.path.join(self.work, "user.txt"), "wb") as f:
            f.write(b"".join(f"{a} bench\r\n".encode() for a in self.allowed))
        if self.tmpfs_mib:
            os.makedirs(self.upload_dir(), mode=0o700)
            run(["mount", "-t", "tmpfs", "-o", f"size={self.tmpfs_mib}m,mode=0700", "hvhostile", self.upload_dir()],
                10)
            self.mounted = True
        return argv, env

    def stop(self):
        super().stop()
        if self.mounted:
            # The program has ended: nothing holds the folder. A lazy unmount all the same when something
            # does, so that the next round's removal of the work folder never reaches into the tmpfs.
            if run(["umount", self.upload_dir()], 10, check=False).returncode != 0:
                run(["umount", "-l", self.upload_dir()], 10, check=False)
            self.mounted = False

    def fd_count(self):
        return len(os.listdir(f"/proc/{self.proc.pid}/fd"))

    def cpu_s(self):
        """The whole process's CPU seconds so far (every thread's, from /proc/PID/stat)."""
        with open(f"/proc/{self.proc.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def warm_up(server, root):
    """Answers the window's first question for 127.0.0.1, "until Halvane ends", and sends the batch's one
    file, so that no open batch is left over for the figures. Raises when that fails."""
    batch = accepted_batch(server, "1 warm-up.bin\n")
    if batch is None:
        raise RuntimeError("the first offer was not accepted in the window")
    code, text, _ = send_request(server, "send/file/0", upload=os.path.join(root, WARM_UP), timeout=WAIT_BOUND_S,
                                 headers=[f"X-Halvane-Batch: {batch[0]}", f"X-Halvane-Secret: {batch[1]}"])
    if code != 200:
        raise RuntimeError(f"the warm-up file: status {code} {text.strip()}")


# ---- the figures -------------------------------------------------------------------------------------


def figure_cut(server):
    offer = "".join(f"{CUT_SIZE} f{i}\n" for i in range(CUT_FILES))
    batch = accepted_batch(server, offer)
    if batch is None:
        return {"error": "the offer was not accepted"}
    before = server.fd_count()
    started = time.monotonic()
    tally = run_client(server, {"mode": "cut", "source": "127.0.0.1", "batch": batch[0], "secret": batch[1],
                                "count": CUT_FILES, "size": CUT_SIZE})
    seconds = time.monotonic() - started
    if tally is None:
        return {"error": "the cutting client gave no figures"}
    after = server.fd_count()
    code, _, _ = curl_get(server, "4k.bin", timeout=WAIT_BOUND_S)
    return {"fds_before": before, "fds_after": after, "download_status": code, "cut_s": seconds,
            "cut_answers": tally}


def offer_body(tag):
    # Names of their own in every offer: each file is a row of its own in the window.
    return "".join(f"1000 {tag}-{i:04d}-".ljust(5 + OFFER_NAME_LENGTH, "x") + "\n" for i in range(1000))


def knock_s(server, first):
    """One knock from address index `first`: (challenge seconds, waiting page seconds), None for what
    failed or ran out of time, and the notes."""
    r = bench.knock(server, first, 1)
    challenge = r["challenge_ms"][0] / 1000 if r["challenge_ms"] else None
    waiting = r["waiting_ms"][0] / 1000 if r["waiting_ms"] else None
    return challenge, waiting, r["errors"]


def download_s(server):
    """The download of 1m.bin: (seconds, None when it did not come whole in time; status; bytes)."""
    code, size, seconds = curl_get(server, "1m.bin", timeout=WAIT_BOUND_S)
    return (seconds if code == 200 and size == MIB else None), code, size


def figure_offers(server):
    # The first knock and its row cost more than the next ones: one before the idle figures.
    knock_s(server, KNOCK_FIRST)
    _, idle_knock, _ = knock_s(server, KNOCK_FIRST + 1)
    idle_download, _, _ = download_s(server)
    bodies = [offer_body(f"o{k}") for k in range(OFFERS)]
    window_before = main_thread_cpu_s(server.proc.pid)
    started = time.monotonic()
    timed = []
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        # The knock and the download start once the offers' bytes are all sent: while the window takes them.
        def start_timed():
            timed.extend([pool.submit(knock_s, server, KNOCK_FIRST + 2), pool.submit(download_s, server)])

        statuses = run_client(server, {"mode": "offers", "source": "127.0.0.1", "bodies": bodies}, start_timed)
        if len(timed) != 2:
            return {"error": "the offering client did not say that its offers were sent"}
        challenge, waiting, knock_errors = timed[0].result()
        download, download_status, download_bytes = timed[1].result()
    seconds = time.monotonic() - started
    window_after = main_thread_cpu_s(server.proc.pid)
    # What the window does with the offers' rows after the answers, within a fixed time: a window that
    # feeds its rows once a frame may still be at it when the knock and the download are done.
    time.sleep(SETTLE_S)
    window_settled = main_thread_cpu_s(server.proc.pid)
    if statuses is None:
        return {"error": "the offering client gave no figures"}
    def used(since, until):
        return until - since if since is not None and until is not None else None

    return {"knock_challenge_s": challenge, "knock_waiting_s": waiting, "knock_idle_waiting_s": idle_knock,
            "download_s": download, "download_status": download_status, "download_bytes": download_bytes,
            "download_idle_s": idle_download, "window_cpu_s": used(window_before, window_after),
            "window_cpu_settle_s": used(window_after, window_settled), "run_s": seconds,
            "offers_200": statuses.count(200), "offer_statuses": statuses, "knock_errors": knock_errors}


def figure_refused(server):
    bodies = ["1 same.jpg\n" * 1000] * REFUSED_OFFERS
    before = server.cpu_s()
    statuses = run_client(server, {"mode": "offers", "source": REFUSED_FROM, "bodies": bodies})
    used = server.cpu_s() - before
    if statuses is None:
        return {"error": "the offering client gave no figures"}
    return {"cpu_s": used, "offers_200": statuses.count(200), "offers_503": statuses.count(503),
            "offers_other": len(statuses) - statuses.count(200) - statuses.count(503), "offer_statuses": statuses}


def free_bytes(path):
    st = os.statvfs(path)
    return st.f_bavail * st.f_frsize


def figure_fill(server, source_file):
    batches = []
    for address in FILL_ADDRESSES:
        offer = "".join(f"{FILL_SIZE} {address}-{i}.bin\n" for i in range(FILL_PER_ADDRESS))
        batch = accepted_batch(server, offer, source=address)
        if batch is None:
            return {"error": f"the offer of {address} was not accepted"}
        batches.append((address, batch))
    folder = server.upload_dir()
    lowest = free_bytes(folder)
    before = lowest
    done = threading.Event()

    def sample():
        nonlocal lowest
        deadline = time.monotonic() + WAIT_BOUND_S + 30
        while not done.is_set() and time.monotonic() < deadline:
            lowest = min(lowest, free_bytes(folder))
            done.wait(SAMPLE_S)

    def upload(address, batch, index):
        code, _, _ = send_request(server, f"send/file/{index}", upload=source_file, timeout=WAIT_BOUND_S,
                                  source=address,
                                  headers=[f"X-Halvane-Batch: {batch[0]}", f"X-Halvane-Secret: {batch[1]}"])
        return code

    sampler = threading.Thread(target=sample)
    sampler.start()
    started = time.monotonic()
    try:
        jobs = [(a, b, i) for a, b in batches for i in range(FILL_PER_ADDRESS)]
        with concurrent.futures.ThreadPoolExecutor(len(jobs)) as pool:
            codes = list(pool.map(lambda job: upload(*job), jobs))
    finally:
        done.set()
        sampler.join()
    lowest = min(lowest, free_bytes(folder))
    known = (200, 507, 503)
    return {"free_before_mib": before / MIB, "lowest_free_mib": lowest / MIB, "uploads_200": codes.count(200),
            "uploads_507": codes.count(507), "uploads_503": codes.count(503),
            "uploads_other": sum(1 for c in codes if c not in known), "upload_statuses": codes,
            "run_s": time.monotonic() - started}


# ---- rounds and summary ------------------------------------------------------------------------------


def make_files(root):
    os.makedirs(root, exist_ok=True)
    for name, size in {**FILES, "150m.bin": FILL_SIZE, WARM_UP: 1}.items():
        path = os.path.join(root, name)
        if os.path.exists(path) and os.path.getsize(path) == size:
            continue
        with open("/dev/urandom", "rb") as src, open(path + ".part", "wb") as dst:
            left = size
            while left > 0:
                left -= dst.write(src.read(min(left, 4 * MIB)))
        os.replace(path + ".part", path)


def take_figure(figure, args, root, tag):
    """Starts a fresh Halvane for `figure`, takes it, and stops the server whatever happens."""
    allowed = {"cut": ["127.0.0.1"], "offers": ["127.0.0.1"], "refused": ["127.0.0.1", REFUSED_FROM],
               "fill": FILL_ADDRESSES}[figure]
    srv = HostileServer(args.work, root, args.build_dir, args.repo, allowed,
                        FILL_TMPFS_MIB if figure == "fill" else 0)
    try:
        srv.start(tag)
        if figure == "refused":
            # Receiving on and nothing else: no batch, no offer waiting, no address accepted but the bench's.
            return figure_refused(srv)
        warm_up(srv, root)
        if figure == "cut":
            return figure_cut(srv)
        if figure == "offers":
            return figure_offers(srv)
        return figure_fill(srv, os.path.join(root, "150m.bin"))
    except (RuntimeError, OSError, subprocess.SubprocessError) as e:
        return {"error": str(e)}
    finally:
        srv.stop()


ROWS = [
    # figure, field, title, digits
    ("cut", "fds_before", f"descriptors before {CUT_FILES} cut uploads", 0),
    ("cut", "fds_after", f"descriptors after {CUT_FILES} cut uploads", 0),
    ("cut", "download_status", "status of a download of 4k.bin afterwards", 0),
    ("cut", "cut_s", f"time of the {CUT_FILES} cut uploads (s)", 2),
    ("offers", "knock_idle_waiting_s", "knock's waiting page, idle (s)", 4),
    ("offers", "knock_waiting_s", f"knock's waiting page, with {OFFERS} offers of 1000 (s)", 4),
    ("offers", "knock_challenge_s", f"knock's challenge (401), with {OFFERS} offers of 1000 (s)", 4),
    ("offers", "download_idle_s", "download of 1 MiB, idle (s)", 4),
    ("offers", "download_s", f"download of 1 MiB, with {OFFERS} offers of 1000 (s)", 4),
    ("offers", "download_bytes", f"bytes of the 1 MiB download received within {WAIT_BOUND_S} s", 0),
    ("offers", "window_cpu_s", "window's thread CPU during the run (s)", 2),
    ("offers", "window_cpu_settle_s", f"window's thread CPU in the {SETTLE_S} s after (s)", 2),
    ("offers", "offers_200", f"offers taken (200) of {OFFERS}", 0),
    ("refused", "cpu_s", f"process CPU during {REFUSED_OFFERS} offers of 1000 × same.jpg (s)", 3),
    ("refused", "offers_200", f"of the {REFUSED_OFFERS}: 200", 0),
    ("refused", "offers_503", f"of the {REFUSED_OFFERS}: 503", 0),
    ("refused", "offers_other", f"of the {REFUSED_OFFERS}: other", 0),
    ("fill", "free_before_mib", f"free space before, tmpfs of {FILL_TMPFS_MIB} MiB (MiB)", 1),
    ("fill", "lowest_free_mib", f"lowest free space during 8 uploads of {FILL_SIZE // MIB} MiB (MiB)", 1),
    ("fill", "uploads_200", "uploads answered 200", 0),
    ("fill", "uploads_507", "uploads answered 507", 0),
    ("fill", "uploads_503", "uploads answered 503", 0),
    ("fill", "uploads_other", "uploads answered otherwise or failed", 0),
]


def cell(values, digits):
    """median (min–max) of the rounds' figures; "timeout/failed" counted beside them."""
    present = [v for v in values if v is not None]
    missing = len(values) - len(present)
    if not present:
        return f"timeout/failed in {missing} of {missing}" if values else "n/a"
    med, lo, hi = statistics.median(present), min(present), max(present)
    text = f"{med:.{digits}f} ({lo:.{digits}f}–{hi:.{digits}f})" if lo != hi else f"{med:.{digits}f}"
    return text + (f", {missing} timeout/failed" if missing else "")


def summarise(results, figures, rounds):
    lines = [f"Figures: median (min–max) over {rounds} rounds, a fresh Halvane for each figure in each round.", "",
             "| figure | value |", "|---|---|"]
    for figure, field, title, digits in ROWS:
        if figure in figures:
            values = [r.get(field) for r in results[figure] if "error" not in r]
            lines.append(f"| {title} | {cell(values, digits)} |")
    lines.append("")
    for figure in figures:
        for r in results[figure]:
            if "error" in r:
                lines.append(f"- {figure}: {r['error']}")
            for note in r.get("knock_errors", []):
                lines.append(f"- {figure}, knock: {note}")
        answers = [r["cut_answers"] for r in results[figure] if "cut_answers" in r]
        if answers:
            lines.append(f"- cut uploads' answers by status (0: the server closed without one), per round: "
                         f"{json.dumps(answers)}")
        statuses = [r[k] for r in results[figure] for k in ("offer_statuses", "upload_statuses") if k in r]
        if statuses:
            lines.append(f"- {figure}: statuses per round: {json.dumps(statuses)}")
    return "\n".join(lines).rstrip() + "\n"


def main():
    if sys.argv[1:] == ["--client"]:
        return client_main()
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build-dir", required=True, help="build folder holding src/app/halvane")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--json", help="also write every figure to this file")
    ap.add_argument("--work", default="/tmp/hvhostile", help="work folder: shared files, homes, logs")
    ap.add_argument("--repo", default=os.path.dirname(HERE))
    ap.add_argument("--only", metavar="FIGURES", help="comma-separated subset of " + ",".join(FIGURES))
    args = ap.parse_args()
    if not 1 <= args.rounds <= 20:
        ap.error("rounds 1..20")
    figures = args.only.split(",") if args.only else FIGURES
    if any(f not in FIGURES for f in figures):
        ap.error("unknown figure")
    if os.geteuid() != 0:
        sys.exit("hostile.py needs root: network namespaces, port 80 inside them, a tmpfs mount")
    # The server's shared list is bench.py's FILES; a knock may wait for the window as long as a figure's
    # other requests do.
    bench.FILES = FILES
    bench.KNOCK_BOUND_S = WAIT_BOUND_S
    if shutil.which("xdotool") is None:
        log("no xdotool (bench/run installs it): the window's keys go through XTest")
        bench.press = press_xtest
    root = os.path.join(args.work, "files")
    make_files(root)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    signal.signal(signal.SIGHUP, lambda *_: sys.exit(1))
    results = {f: [] for f in figures}
    started = time.strftime("%Y-%m-%d %H:%M")
    for rnd in range(args.rounds):
        for figure in figures:
            r = take_figure(figure, args, root, f"hvhostile-{os.getpid()}-{rnd}-{figure}")
            results[figure].append(r)
            log(f"round {rnd + 1}/{args.rounds} {figure:7} {json.dumps(r)}")
    print(f"Run of {started}, build {args.build_dir}.\n")
    print(summarise(results, figures, args.rounds))
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"date": started, "build_dir": args.build_dir, "rounds": args.rounds, "results": results}, f,
                      indent=1)


if __name__ == "__main__":
    main()
