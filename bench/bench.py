#!/usr/bin/python3
"""Halvane side by side with nginx, lighttpd and python's http.server, on loopback.

Each server runs in a network namespace of its own that this script makes and removes, with its clients
(curl, wrk) started inside the same namespace, so nothing listens on the host's ports and no traffic
leaves loopback. The measures run interleaved: in every round each test goes through all servers in a
rotated order before the next test starts. Figures are medians over the rounds with min and max, and
ratios against nginx are taken round by round (the machine's speed drifts; a ratio within one round
does not).

Each Halvane program shows its real window on a private Xvfb of its own (display :90 and up), as a user's
program draws on a display server; one X server each, so that no window's drawing waits behind another's
and a grab of the screen shows the one window. The bench checks that the window is on its display and
ends each Xvfb by its PID.

The knock measure, for halvane and the candidate only (the null receiver's window handles no text, the
peers have none), comes last in each round. A worker answers a knock's credentials with the waiting page
only once the window has put the asker into its user list, so the page's time is the window's lateness.
K knocks (--knocks, 40) come one after another, 30 ms apart, each from an address new to that server
(127.0.0.2 on, through the rounds: each adds a row): first with the server idle, then while N downloads
of the 1 GiB file (--downloads, 90; one wrk connection each) run from the allowed 127.0.0.1. A knock is
a browser's two requests, the plain one answered by the challenge (401) without the window, then the one
with credentials answered by the waiting page (200); both are timed from the request sent to the whole
answer, both answers are checked, and anything else counts as an error. Per round: p50 and p99 of the
waiting page idle and loaded, their p50 ratio, the challenge's times under load, and the throughput that
the downloads had while the knocks ran (loopback's byte count). --only knock runs it alone, on halvane and
the candidate only, to try a change in a minute instead of the many of a full round. --screenshot FILE
writes the screen of the first knocked window to a PNG in the first round, after the loaded knocks,
while the downloads still run.

The flood measure, for halvane and the candidate only, after the download measures of each round: an allowed client's download of
the last 200 MiB of the 1 GiB file (a Range request from 127.0.0.1), timed alone and then while 48
connections from 6 addresses that are not allowed (127.1.0.0 on, bench/flood.py) send heads of 64 KiB of
bare "authorization:" lines again and again. It reports both times, their ratio, and how many flooding
requests were answered meanwhile.

The upload measure, for "halvane-recv" (the same program as "halvane", whose "Receive files" switch
the bench turns on through its window with xdotool once it shows, and whose first offer it accepts with
"Accept from 127.0.0.1 until Halvane ends") and nginx (PUT into a folder of its work dir, on the same
disk): one 1 GiB file, then 20 files of 10 MiB one after another, each sent by curl. Halvane's time
runs from the offer to its last answer, which comes only once the file and the folder are flushed;
nginx does not flush, so the time that flushing its files takes afterwards (sync FILE...) is reported
beside it. halvane-recv also takes the download measures, which shows what the switch costs them.

Run through bench/run, which installs the peers and builds the two Halvane programs first.
"""

import argparse
import datetime
import hashlib
import json
import math
import os
import platform
import re
import shutil
import signal
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
GIB = 1 << 30
MIB = 1 << 20
RANGE_START = 100 * MIB
FILES = {"1g.bin": GIB, "10m.bin": 10 * MIB, "4k.bin": 4096}
PORTS = {"halvane": 80, "halvane-null": 80, "halvane-recv": 80, "candidate": 80, "nginx": 8081, "lighttpd": 8082,
         "python": 8083}
ORDER = ["halvane", "halvane-null", "halvane-recv", "nginx", "lighttpd", "python"]
TESTS = ["single", "range", "fifty", "small", "upload", "knock", "flood"]
# The upload measure: Halvane receiving (through the sending page's protocol) and nginx (PUT into a
# folder on the same disk, WebDAV's PUT as nginx-light has it).
UPLOADERS = ("halvane-recv", "nginx")
UPLOAD_SMALL = 20  # files of 10 MiB in one batch, one after another
# The measures that only the Halvane programs with a window take part in.
WINDOW_TESTS = ("knock", "flood")
LABEL = {
    "halvane": "Halvane",
    "halvane-null": "Halvane, null receiver",
    "candidate": "Halvane, candidate build",
    "halvane-recv": "Halvane, receiving on",
    "nginx": "nginx",
    "lighttpd": "lighttpd",
    "python": "python http.server",
}
START_BOUND_S = 20
STOP_BOUND_S = 5
# The Halvane programs, each with its window on an X server of its own.
WINDOWED = ("halvane", "halvane-null", "halvane-recv", "candidate")
# The programs whose window answers knocks: the null receiver's handles nothing, the peers have none.
KNOCKED = ("halvane", "candidate")
KNOCK_PAUSE_MS = 30
KNOCK_BOUND_S = 30  # one request of a knock
RAMP_S = 1.5  # from starting the downloads to the first knock
FLOOD_BYTES = 200 * MIB  # the allowed download timed alone and under the flood
FLOOD_CONNECTIONS = 48
FLOOD_ADDRESSES = 6
FLOOD_FIRST = 1 << 16  # 127.1.0.0 on: apart from the knocks' addresses
DISPLAYS = range(90, 110)


def log(text):
    print(text, file=sys.stderr, flush=True)


def run(cmd, timeout, check=True, **kw):
    """Runs `cmd` to its end, at most `timeout` seconds; returns its CompletedProcess (text output)."""
    return subprocess.run(cmd, timeout=timeout, check=check, text=True, capture_output=True, **kw)


# ---- namespaces ----------------------------------------------------------------------------------


class Namespace:
    """A network namespace with only loopback up; removed by close()."""

    def __init__(self, name):
        self.name = name
        run(["ip", "netns", "add", name], 10)
        self.made = True
        run(["ip", "netns", "exec", name, "ip", "link", "set", "lo", "up"], 10)
        # Tens of thousands of short connections a second: room for ports, and TIME-WAIT pairs reused.
        for key, value in (("net.ipv4.ip_local_port_range", "1024 65535"), ("net.ipv4.tcp_tw_reuse", "1")):
            run(["ip", "netns", "exec", name, "sysctl", "-q", "-w", f"{key}={value}"], 10, check=False)

    def cmd(self, *argv):
        return ["ip", "netns", "exec", self.name, *argv]

    def close(self):
        if self.made:
            run(["ip", "netns", "delete", self.name], 10, check=False)
            self.made = False


# ---- X servers -----------------------------------------------------------------------------------


def display_taken(number):
    """Whether display `number` has a lock or a socket, left by a running X server or a crashed one."""
    return os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}")


class XServer:
    """A private Xvfb on the first free display from :90; stop() ends it by its PID.

    It runs in the host's network namespace. Its abstract socket is bound to that namespace, but its
    socket file in /tmp/.X11-unix is not, and Qt's xcb tries the file after the abstract one: that is how
    a window in the server's namespace reaches it."""

    def __init__(self):
        self.proc = None
        self.number = None
        self.output = None

    @property
    def display(self):
        return f":{self.number}"

    def start(self, log_path):
        self.output = open(log_path, "w")
        for number in DISPLAYS:
            if display_taken(number):
                continue
            self.proc = subprocess.Popen(["Xvfb", f":{number}", "-nolisten", "tcp", "-screen", "0", "1280x800x24"],
                                         stdin=subprocess.DEVNULL, stdout=self.output, stderr=subprocess.STDOUT)
            if self.wait_ready(number):
                self.number = number
                return
            # Another X server took the number between the look and the start, or this one never came up:
            # it is ended, and the next number tried.
            self.stop_process()
        raise RuntimeError(f"no Xvfb could start on :{DISPLAYS[0]} to :{DISPLAYS[-1]}; see {log_path}")

    def wait_ready(self, number):
        deadline = time.monotonic() + START_BOUND_S
        while time.monotonic() < deadline and self.proc.poll() is None:
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                if run(["xdpyinfo", "-display", f":{number}"], 10, check=False).returncode == 0:
                    return True
            time.sleep(0.1)
        return False

    def stop_process(self):
        if self.proc is not None and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(STOP_BOUND_S)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait(STOP_BOUND_S)
        self.proc = None

    def stop(self):
        self.stop_process()
        if self.output is not None:
            self.output.close()
            self.output = None

    def windows_of(self, pid):
        """The ids of the mapped top-level windows of process `pid` on this display, now."""
        found = []
        tree = run(["xwininfo", "-display", self.display, "-root", "-children"], 10, check=False)
        for wid in re.findall(r"^\s+(0x[0-9a-f]+) ", tree.stdout, re.M):
            prop = run(["xprop", "-display", self.display, "-id", wid, "_NET_WM_PID"], 10, check=False)
            if re.search(rf"= {pid}$", prop.stdout.strip()):
                info = run(["xwininfo", "-display", self.display, "-id", wid], 10, check=False)
                if "IsViewable" in info.stdout:
                    found.append(wid)
        return found

    def window_of(self, pid):
        """The id of a mapped top-level window of process `pid` on this display, or None after a while."""
        deadline = time.monotonic() + START_BOUND_S
        while time.monotonic() < deadline:
            found = self.windows_of(pid)
            if found:
                return found[0]
            time.sleep(0.2)
        return None


# ---- servers ---------------------------------------------------------------------------------------


def children_of(pid):
    kids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        if int(stat[stat.rindex(")") + 2 :].split()[1]) == pid:
            kids.append(int(entry))
    return kids


def status_kib(pid, key):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


class Server:
    """One server process (and, for nginx, its workers) in its own namespace."""

    def __init__(self, name, work, root, build_dir, repo):
        """`build_dir` holds src/app/halvane (and halvane-nullnotify); unused by the peers."""
        self.name = name
        self.port = PORTS[name]
        self.work = os.path.join(work, name)
        self.root = root
        self.build_dir = build_dir
        self.repo = repo
        self.proc = None
        self.ns = None
        self.output = None
        self.idle_kib = 0
        self.x = None
        self.window = None

    def url(self, path):
        return f"http://127.0.0.1:{self.port}/{path}"

    def upload_dir(self):
        """Where the uploads land: nginx's PUT folder, Halvane's received files."""
        if self.name == "nginx":
            return os.path.join(self.work, "upload")
        return os.path.join(self.work, "home", "Downloads", "Halvane")

    def prepare(self):
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(os.path.join(self.work, "tmp"), exist_ok=True)
        if self.name in WINDOWED:
            exe = "halvane-nullnotify" if self.name == "halvane-null" else "halvane"
            shutil.copy2(os.path.join(self.build_dir, "src", "app", exe), os.path.join(self.work, exe))
            shutil.copy2(os.path.join(self.repo, "res", "help.html"), os.path.join(self.work, "help.html"))
            with open(os.path.join(self.work, "file.txt"), "wb") as f:
                for name in FILES:
                    f.write(os.path.join(self.root, name).encode() + b"\r\n")
            with open(os.path.join(self.work, "user.txt"), "wb") as f:
                f.write(b"127.0.0.1 bench\r\n")
            # With DISPLAY set and no session bus named, the D-Bus library would launch a bus of its own
            # for the display, a process nobody ends. Without a bus a knock shows no desktop notice, which
            # a real desktop's service takes without making the window wait.
            # A home of its own: the received files go to its Downloads/Halvane.
            home = os.path.join(self.work, "home")
            os.makedirs(home, mode=0o700, exist_ok=True)
            return [os.path.join(self.work, exe)], {"QT_QPA_PLATFORM": "xcb", "HOME": home,
                                                    "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                                                    "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent"}
        if self.name in ("nginx", "lighttpd"):
            with open(os.path.join(HERE, self.name + ".conf")) as f:
                text = f.read()
            text = text.replace("@WORK@", self.work).replace("@ROOT@", self.root).replace("@PORT@", str(self.port))
            conf = os.path.join(self.work, self.name + ".conf")
            with open(conf, "w") as f:
                f.write(text)
            if self.name == "nginx":
                # Its workers run as nobody: they must be able to write what is PUT.
                os.makedirs(self.upload_dir(), exist_ok=True)
                os.chmod(self.upload_dir(), 0o777)
                return ["/usr/sbin/nginx", "-p", self.work, "-c", conf], {}
            return ["/usr/sbin/lighttpd", "-D", "-f", conf], {}
        return ["/usr/bin/python3", "-m", "http.server", str(self.port), "--bind", "127.0.0.1",
                "--directory", self.root], {}

    def start(self, ns_name):
        argv, extra_env = self.prepare()
        if self.name in WINDOWED:
            self.x = XServer()
            self.x.start(os.path.join(self.work, "xvfb.log"))
            extra_env["DISPLAY"] = self.x.display
        self.ns = Namespace(ns_name)
        env = dict(os.environ, **extra_env)
        self.output = open(os.path.join(self.work, "output.log"), "w")
        # `ip netns exec` enters the namespace and then execs the server: the child's PID is the server's.
        self.proc = subprocess.Popen(self.ns.cmd(*argv), cwd=self.work, env=env, stdin=subprocess.DEVNULL,
                                     stdout=self.output, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + START_BOUND_S
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                raise RuntimeError(f"{self.name} ended at start; see {self.work}/output.log")
            probe = run(self.ns.cmd("curl", "-s", "-o", "/dev/null", "-m", "2", "-w", "%{http_code}",
                                    self.url("4k.bin")), 5, check=False)
            if probe.stdout.strip() == "200":
                # Idle: the process as it stands after one small answer, before any load.
                time.sleep(0.5)
                self.idle_kib = self.rss_kib("VmRSS")
                if self.x is not None:
                    # The server answers whether or not its window came up: the window is looked for on the
                    # display itself, by the process' id.
                    self.window = self.x.window_of(self.proc.pid)
                    if self.window is None:
                        raise RuntimeError(f"no window of {self.name} on Xvfb {self.x.display}; "
                                           f"see {self.work}/output.log")
                    if self.name == "halvane-recv":
                        switch_receiving_on(self)
                return
            time.sleep(0.2)
        raise RuntimeError(f"{self.name} did not answer within {START_BOUND_S} s; see {self.work}/output.log")

    def pids(self):
        if self.proc is None or self.proc.poll() is not None:
            return []
        return [self.proc.pid] + children_of(self.proc.pid)

    def rss_kib(self, key):
        return sum(status_kib(pid, key) for pid in self.pids())

    def reset_peak(self):
        for pid in self.pids():
            try:
                with open(f"/proc/{pid}/clear_refs", "w") as f:
                    f.write("5")  # resets VmHWM to the present VmRSS
            except OSError:
                pass

    def stop(self):
        if self.proc is not None and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(STOP_BOUND_S)
            except subprocess.TimeoutExpired:
                for pid in children_of(self.proc.pid):
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except OSError:
                        pass
                self.proc.kill()
                self.proc.wait(STOP_BOUND_S)
        self.proc = None
        if self.output is not None:
            self.output.close()
            self.output = None
        if self.ns is not None:
            self.ns.close()
            self.ns = None
        if self.x is not None:
            self.x.stop()
            self.x = None


# ---- measures ------------------------------------------------------------------------------------


def curl_get(server, path, headers=(), out="/dev/null", timeout=120):
    """One GET with curl inside the server's namespace; returns (status, bytes, seconds)."""
    cmd = ["curl", "-s", "-o", out, "-m", str(timeout), "-w", "%{http_code} %{size_download} %{time_total}"]
    for h in headers:
        cmd += ["-H", h]
    res = run(server.ns.cmd(*cmd, server.url(path)), timeout + 10, check=False)
    parts = res.stdout.split()
    if len(parts) != 3:
        return 0, 0, 0.0
    return int(parts[0]), int(parts[1]), float(parts[2])


def measure_single(server):
    code, size, secs = curl_get(server, "1g.bin")
    if code != 200 or size != GIB or secs <= 0:
        return {"error": f"status {code}, {size} bytes"}
    return {"gbps": size / secs / 1e9}


def measure_range(server):
    code, size, secs = curl_get(server, "1g.bin", headers=[f"Range: bytes={RANGE_START}-"])
    if code != 206:
        return {"error": f"status {code} (no Range support)"}
    if size != GIB - RANGE_START or secs <= 0:
        return {"error": f"status {code}, {size} bytes"}
    return {"gbps": size / secs / 1e9}


def wrk(server, path, duration, conns):
    cmd = server.ns.cmd("wrk", "-t2", f"-c{conns}", f"-d{duration}s", "--timeout", "5s",
                        "-s", os.path.join(HERE, "close.lua"), server.url(path))
    res = run(cmd, duration + 60, check=False)
    m = re.search(r"^HVBENCH (.*)$", res.stdout, re.M)
    if not m:
        return None
    return {k: int(v) for k, v in (kv.split("=") for kv in m.group(1).split())}


def measure_fifty(server, duration):
    server.reset_peak()
    w = wrk(server, "10m.bin", duration, 50)
    peak = server.rss_kib("VmHWM")
    if w is None or w["requests"] == 0:
        return {"error": "wrk gave no figures"}
    errors = w["connect"] + w["read"] + w["write"] + w["status"] + w["timeout"]
    return {"gbps": w["bytes"] / (w["duration_us"] / 1e6) / 1e9, "requests": w["requests"], "errors": errors,
            "rss_growth_mib": max(0, peak - server.idle_kib) / 1024}


def measure_small(server, duration):
    w = wrk(server, "4k.bin", duration, 50)
    if w is None or w["requests"] == 0:
        return {"error": "wrk gave no figures"}
    errors = w["connect"] + w["read"] + w["write"] + w["status"] + w["timeout"]
    return {"rps": w["requests"] / (w["duration_us"] / 1e6), "p50_ms": w["p50_us"] / 1000,
            "p99_ms": w["p99_us"] / 1000, "errors": errors}


def xdotool(server, *argv):
    return run(["xdotool", *argv], 10, check=False, env=dict(os.environ, DISPLAY=server.x.display))


def press(server, window, keys):
    """Gives `window` the keyboard (there is no window manager on the bench's Xvfb) and presses `keys`."""
    xdotool(server, "windowfocus", "--sync", window)
    xdotool(server, "key", "--clearmodifiers", keys)


def switch_receiving_on(server):
    """Turns the window's "Receive files" switch on with its mnemonic, as a user at the keyboard would.
    One press: a second one while the first is still on its way would turn it off again."""
    press(server, server.window, "alt+r")
    deadline = time.monotonic() + START_BOUND_S
    while time.monotonic() < deadline:
        code, _, _ = curl_get(server, "send/")
        if code == 200:
            return
        time.sleep(0.2)
    raise RuntimeError(f"{server.name}: the Receive files switch did not turn on")


def send_request(server, path, body=None, headers=(), upload=None, timeout=600, source=None):
    """One request of the sending page's protocol with curl, from the address `source` (127.0.0.1 when
    None); returns (status, body, seconds)."""
    cmd = ["curl", "-s", "-m", str(timeout), "-H", "Origin: http://127.0.0.1", "-H", "Expect:",
           "-o", "-", "-w", "\n%{http_code} %{time_total}"]
    if source is not None:
        cmd += ["--interface", source]
    for h in headers:
        cmd += ["-H", h]
    if upload is not None:
        cmd += ["-T", upload]
    else:
        cmd += ["-H", "Content-Type: text/plain", "--data-binary", body or ""]
    res = run(server.ns.cmd(*cmd, server.url(path)), timeout + 10, check=False)
    text, _, tail = res.stdout.rpartition("\n")
    parts = tail.split()
    if len(parts) != 2:
        return 0, "", 0.0
    return int(parts[0]), text, float(parts[1])


def accepted_batch(server, offer, source="127.0.0.1"):
    """Offers `offer` from the address `source` and waits for the owner's yes: (batch, secret), or None.
    The address's first offer's question is answered in the window with "Accept from SOURCE until
    Halvane ends"; later ones need none."""
    code, text, _ = send_request(server, "send/offer", body=offer, source=source)
    if code != 200:
        return None
    batch = text.strip()
    asked = set()
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        code, text, _ = send_request(server, "send/wait", headers=[f"X-Halvane-Batch: {batch}"], source=source)
        if code == 200 and text.startswith("accepted "):
            return batch, text.split()[1]
        if code != 200 or text.strip() != "waiting":
            return None
        for window in server.x.windows_of(server.proc.pid):
            if window != server.window and window not in asked:
                asked.add(window)
                log(f"  {server.name}: the offer's question is window {window}: Accept from {source} until Halvane ends")
                press(server, window, "alt+u")
        time.sleep(0.2)
    return None


def flush_seconds(paths):
    """How long writing the files' data to the disk takes now (what Halvane does before it answers)."""
    started = time.monotonic()
    run(["sync", *paths], 600)
    return time.monotonic() - started


def main_thread_cpu_s(pid):
    """CPU seconds the process's main thread (for Halvane the window's) has used so far."""
    try:
        with open(f"/proc/{pid}/task/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except OSError:
        return None


def measure_upload(server, root):
    """One 1 GiB file, then UPLOAD_SMALL files of 10 MiB: GB/s of each, nginx's flush time after, and for
    Halvane the CPU its window's thread took meanwhile (it reads the uploads' figures once a frame)."""
    result = {}
    window_cpu = main_thread_cpu_s(server.proc.pid) if server.name != "nginx" else None
    window_started = time.monotonic()
    for key, name, count in (("one", "1g.bin", 1), ("twenty", "10m.bin", UPLOAD_SMALL)):
        source = os.path.join(root, name)
        size = os.path.getsize(source)
        started = time.monotonic()
        if server.name == "nginx":
            targets = [f"upload/{key}-{i}.bin" for i in range(count)]
            for target in targets:
                code, _, _ = send_request(server, target, upload=source)
                if code not in (200, 201, 204):
                    return {"error": f"PUT {target}: status {code}"}
            seconds = time.monotonic() - started
            written = [os.path.join(server.work, t) for t in targets]
            result[f"{key}_flush_s"] = flush_seconds(written)
        else:
            offer = "".join(f"{size} {key}-{i}.bin\n" for i in range(count))
            batch = accepted_batch(server, offer)
            if batch is None:
                return {"error": "the offer was not accepted"}
            for i in range(count):
                code, text, _ = send_request(server, f"send/file/{i}", upload=source,
                                             headers=[f"X-Halvane-Batch: {batch[0]}", f"X-Halvane-Secret: {batch[1]}"])
                if code != 200:
                    return {"error": f"PUT file {i}: status {code} {text.strip()}"}
            seconds = time.monotonic() - started
            written = [os.path.join(server.upload_dir(), f"{key}-{i}.bin") for i in range(count)]
        for path in written:
            if os.path.getsize(path) != size:
                return {"error": f"{path}: {os.path.getsize(path)} bytes, not {size}"}
            os.unlink(path)
        result[f"{key}_gbps"] = size * count / seconds / 1e9
    if window_cpu is not None:
        used = main_thread_cpu_s(server.proc.pid)
        if used is not None:
            result["window_cpu_share"] = (used - window_cpu) / (time.monotonic() - window_started)
    return result


def check_bodies(server, root, expected):
    """Fetches the whole 4 KiB file and the 1 GiB file from 100 MiB on, and compares them with the files."""
    notes = []
    out = os.path.join(server.work, "check.bin")
    code, size, _ = curl_get(server, "4k.bin", out=out)
    with open(out, "rb") as f, open(os.path.join(root, "4k.bin"), "rb") as g:
        if code != 200 or f.read() != g.read():
            notes.append(f"4k.bin: status {code}, body differs")
    proc = subprocess.Popen(server.ns.cmd("curl", "-s", "-m", "120", "-H", f"Range: bytes={RANGE_START}-",
                                          server.url("1g.bin")), stdout=subprocess.PIPE)
    h = hashlib.sha256()
    got = 0
    while True:
        chunk = proc.stdout.read(1 << 20)
        if not chunk:
            break
        h.update(chunk)
        got += len(chunk)
    proc.wait(130)
    os.unlink(out)
    range_ok = h.hexdigest() == expected and got == GIB - RANGE_START
    if not range_ok:
        notes.append(f"Range body from {RANGE_START}: {got} bytes, digest differs")
    return range_ok, notes


def percentile(values, p):
    """Nearest rank: the smallest value with p % of the values at or below it (of 40 knocks, p99 is the
    slowest); None without values."""
    if not values:
        return None
    ordered = sorted(values)
    return ordered[max(0, math.ceil(p / 100 * len(ordered)) - 1)]


def knock(server, first, count):
    """`count` knocks from new addresses, index `first` on, by bench/knock.py inside the server's namespace;
    returns its figures: challenge_ms, waiting_ms, errors."""
    bound = count * (2 * KNOCK_BOUND_S + KNOCK_PAUSE_MS / 1000) + 30
    cmd = server.ns.cmd("/usr/bin/python3", os.path.join(HERE, "knock.py"), "--port", str(server.port),
                        "--first", str(first), "--count", str(count), "--pause-ms", str(KNOCK_PAUSE_MS),
                        "--timeout", str(KNOCK_BOUND_S))
    try:
        res = run(cmd, bound, check=False)
        return json.loads(res.stdout.strip().splitlines()[-1])
    except (subprocess.TimeoutExpired, ValueError, IndexError):
        return {"challenge_ms": [], "waiting_ms": [], "errors": [f"knock.py gave no figures (first {first})"]}


def lo_bytes(pid):
    """Bytes through loopback so far in the network namespace of process `pid`."""
    with open(f"/proc/{pid}/net/dev") as f:
        for line in f:
            name, _, values = line.partition(":")
            if name.strip() == "lo":
                return int(values.split()[0])
    return 0


class Downloads:
    """`count` downloads of 1g.bin at full speed from 127.0.0.1, which Halvane's user.txt allows: one wrk
    with a connection each, which starts a new download at once when one ends, and ends itself after
    `bound_s` seconds if stop() is not called first."""

    def __init__(self, server, count, bound_s):
        # wrk's --timeout only counts the answers that take longer, and ends no download; its latency
        # histogram is sized by it, so a timeout as long as the bound would ask for gigabytes.
        self.proc = subprocess.Popen(
            server.ns.cmd("wrk", f"-t{min(2, count)}", f"-c{count}", f"-d{bound_s}s", "--timeout", "5s",
                          "-s", os.path.join(HERE, "close.lua"), server.url("1g.bin")),
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def running(self):
        return self.proc.poll() is None

    def stop(self):
        if self.proc.poll() is None:
            # SIGINT: wrk closes its connections and ends.
            self.proc.send_signal(signal.SIGINT)
            try:
                self.proc.wait(STOP_BOUND_S)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait(STOP_BOUND_S)


def grab_screen(x, path):
    """Writes the whole screen of `x` to the PNG file `path`; returns a note when it could not."""
    try:
        res = run(["import", "-display", x.display, "-window", "root", path], 30, check=False)
    except subprocess.TimeoutExpired:
        return f"screenshot to {path}: import took more than 30 s"
    return None if res.returncode == 0 else f"screenshot to {path} failed: {res.stderr.strip()[:200]}"


def measure_knock(server, first, knocks, downloads, screenshot=None):
    """`knocks` knocks with the server idle, then `knocks` more while `downloads` downloads run, from
    addresses index `first` on (2 × `knocks` of them). With `screenshot`, grabs the screen after the loaded
    knocks, while the downloads still run."""
    idle = knock(server, first, knocks)
    load = Downloads(server, downloads, int(RAMP_S + knocks * (2 * KNOCK_BOUND_S + 1) + 60))
    notes = []
    try:
        time.sleep(RAMP_S)
        if not load.running():
            return {"error": "wrk ended before the knocks"}
        before, start = lo_bytes(server.proc.pid), time.monotonic()
        loaded = knock(server, first + knocks, knocks)
        moved, secs = lo_bytes(server.proc.pid) - before, time.monotonic() - start
        still = load.running()
        if screenshot:
            notes.append(grab_screen(server.x, screenshot))
    finally:
        load.stop()
    if not still:
        notes.append("wrk ended during the knocks")
    r = {
        "idle_p50_ms": percentile(idle["waiting_ms"], 50),
        "idle_p99_ms": percentile(idle["waiting_ms"], 99),
        "loaded_p50_ms": percentile(loaded["waiting_ms"], 50),
        "loaded_p99_ms": percentile(loaded["waiting_ms"], 99),
        "challenge_idle_p50_ms": percentile(idle["challenge_ms"], 50),
        "challenge_loaded_p50_ms": percentile(loaded["challenge_ms"], 50),
        "challenge_loaded_p99_ms": percentile(loaded["challenge_ms"], 99),
        "load_gbps": moved / secs / 1e9,
        "errors": len(idle["errors"]) + len(loaded["errors"]),
        "error_notes": (idle["errors"] + loaded["errors"])[:5] + [n for n in notes if n],
        "idle_ms": idle["waiting_ms"],
        "loaded_ms": loaded["waiting_ms"],
        "challenge_idle_ms": idle["challenge_ms"],
        "challenge_loaded_ms": loaded["challenge_ms"],
    }
    if r["idle_p50_ms"] and r["loaded_p50_ms"] is not None:
        r["ratio"] = r["loaded_p50_ms"] / r["idle_p50_ms"]
    return r


def measure_flood(server):
    """The allowed download of the last FLOOD_BYTES of 1g.bin alone, then under bench/flood.py's flood."""
    rng = [f"Range: bytes={GIB - FLOOD_BYTES}-"]
    code, size, alone = curl_get(server, "1g.bin", headers=rng)
    if code != 206 or size != FLOOD_BYTES:
        return {"error": f"alone: status {code}, {size} bytes"}
    flood = subprocess.Popen(
        server.ns.cmd("/usr/bin/python3", os.path.join(HERE, "flood.py"), "--port", str(server.port),
                      "--first", str(FLOOD_FIRST), "--addresses", str(FLOOD_ADDRESSES),
                      "--connections", str(FLOOD_CONNECTIONS), "--bound", "300"),
        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        time.sleep(RAMP_S)
        code, size, flooded = curl_get(server, "1g.bin", headers=rng)
    finally:
        flood.send_signal(signal.SIGINT)
        try:
            out, _ = flood.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            flood.kill()
            out, _ = flood.communicate()
    try:
        tally = json.loads(out.strip().splitlines()[-1])
    except (ValueError, IndexError):
        tally = {}
    if code != 206 or size != FLOOD_BYTES or alone <= 0:
        return {"error": f"under the flood: status {code}, {size} bytes"}
    return {"alone_s": alone, "flooded_s": flooded, "ratio": flooded / alone,
            "flood_answers": tally.get("challenges", 0), "flood_other": tally.get("busy", 0) +
            tally.get("other", 0) + tally.get("error", 0), "flood_s": tally.get("seconds", 0.0)}


# ---- files ---------------------------------------------------------------------------------------


def make_files(root):
    os.makedirs(root, exist_ok=True)
    for name, size in FILES.items():
        path = os.path.join(root, name)
        if os.path.exists(path) and os.path.getsize(path) == size:
            continue
        log(f"making {path} ({size} bytes from /dev/urandom)")
        with open("/dev/urandom", "rb") as src, open(path + ".part", "wb") as dst:
            left = size
            while left > 0:
                chunk = src.read(min(left, 4 * MIB))
                dst.write(chunk)
                left -= len(chunk)
        os.replace(path + ".part", path)
    digest_path = os.path.join(root, "1g.bin.tail-sha256")
    stamp = f"{os.path.getmtime(os.path.join(root, '1g.bin'))} {RANGE_START}"
    if os.path.exists(digest_path):
        with open(digest_path) as f:
            saved_stamp, digest = f.read().split("|")
        if saved_stamp == stamp:
            return digest
    h = hashlib.sha256()
    with open(os.path.join(root, "1g.bin"), "rb") as f:
        f.seek(RANGE_START)
        while chunk := f.read(4 * MIB):
            h.update(chunk)
    with open(digest_path, "w") as f:
        f.write(stamp + "|" + h.hexdigest())
    return h.hexdigest()


# ---- summary -------------------------------------------------------------------------------------


def stats(values):
    values = [v for v in values if v is not None]
    if not values:
        return None
    return statistics.median(values), min(values), max(values)


def fmt(s, digits=2):
    if s is None:
        return "n/a"
    med, lo, hi = s
    return f"{med:.{digits}f} ({lo:.{digits}f}–{hi:.{digits}f})"


MEASURES = [
    # key, result field, title, unit, higher is better
    ("single", "gbps", "1 GiB, one client", "GB/s", True),
    ("fifty", "gbps", "10 MiB × 50 clients", "GB/s", True),
    ("range", "gbps", "Range from 100 MiB", "GB/s", True),
    ("small", "rps", "4 KiB × 50, req/s", "req/s", True),
    ("small", "p50_ms", "4 KiB × 50, p50", "ms", False),
    ("small", "p99_ms", "4 KiB × 50, p99", "ms", False),
    ("fifty", "rss_growth_mib", "peak RSS growth, 50 clients", "MiB", False),
    ("upload", "one_gbps", "upload 1 GiB", "GB/s", True),
    ("upload", "twenty_gbps", f"upload {UPLOAD_SMALL} × 10 MiB", "GB/s", True),
    ("upload", "one_flush_s", "flush after 1 GiB", "s", False),
    ("upload", "twenty_flush_s", f"flush after {UPLOAD_SMALL} × 10 MiB", "s", False),
    ("upload", "window_cpu_share", "window's thread busy while uploading", "share of a core", False),
]


def per_round(results, server, key, field):
    return [r.get(field) for r in results[server][key]]


def ratio_rounds(results, a, b, key, field):
    out = []
    for ra, rb in zip(results[a][key], results[b][key]):
        va, vb = ra.get(field), rb.get(field)
        out.append(va / vb if va is not None and vb else None)
    return out


def knock_lines(results, servers, meta):
    """The knock measure's table, for the servers that answer knocks."""
    knocked = [s for s in servers if s in KNOCKED]
    n = meta["downloads"]

    def one(field):
        return lambda s: fmt(stats(per_round(results, s, "knock", field)))

    def pair(a, b):
        return lambda s: f"{one(a)(s)} / {one(b)(s)}"

    rows = [
        ("Knock's waiting page, idle p50 / p99 (ms)", pair("idle_p50_ms", "idle_p99_ms")),
        (f"Knock's waiting page, with {n} downloads p50 / p99 (ms)", pair("loaded_p50_ms", "loaded_p99_ms")),
        ("Knock's waiting page, loaded p50 / idle p50", one("ratio")),
        # The same server path without the window: what of the lateness is the window's.
        (f"Knock's challenge (401, no window), with {n} downloads p50 / p99 (ms)",
         pair("challenge_loaded_p50_ms", "challenge_loaded_p99_ms")),
        (f"{n} downloads' throughput while knocking (GB/s)", one("load_gbps")),
    ]
    lines = [f"Knocks from new addresses, {meta['knocks']} a round idle and {meta['knocks']} with {n} downloads "
             "running: the waiting page's time from the request sent to the whole answer, p50 and p99 (nearest "
             "rank) of each round's knocks; median (min–max) over the rounds.", ""]
    lines += ["| measure | " + " | ".join(LABEL[s] for s in knocked) + " |", "|" + "---|" * (len(knocked) + 1)]
    for title, cell in rows:
        lines.append(f"| {title} | " + " | ".join(cell(s) for s in knocked) + " |")
    if "halvane" in knocked and "candidate" in knocked:
        ratio = fmt(stats(ratio_rounds(results, "candidate", "halvane", "knock", "loaded_p50_ms")))
        lines.append(f"| candidate / Halvane, with {n} downloads p50 | " +
                     " | ".join(ratio if s == "candidate" else "" for s in knocked) + " |")
    lines.append("")
    return lines


def flood_lines(results, servers):
    """The flood measure's table, for the servers that answer knocks."""
    knocked = [s for s in servers if s in KNOCKED]

    def one(field, digits=2):
        return lambda s: fmt(stats(per_round(results, s, "flood", field)), digits)

    rows = [
        (f"allowed download of {FLOOD_BYTES // MIB} MiB alone (s)", one("alone_s")),
        (f"the same under the flood (s)", one("flooded_s")),
        ("under the flood / alone", one("ratio")),
        ("flooding requests answered with the challenge", one("flood_answers", 0)),
        ("flooding requests answered otherwise or failed", one("flood_other", 0)),
    ]
    lines = [f"Knock flood: {FLOOD_CONNECTIONS} connections from {FLOOD_ADDRESSES} addresses that are not allowed, "
             "each sending 64 KiB heads of bare \"authorization:\" lines again and again, while an allowed client "
             "downloads; median (min–max) over the rounds.", ""]
    lines += ["| measure | " + " | ".join(LABEL[s] for s in knocked) + " |", "|" + "---|" * (len(knocked) + 1)]
    for title, cell in rows:
        lines.append(f"| {title} | " + " | ".join(cell(s) for s in knocked) + " |")
    lines.append("")
    return lines


def summarise(results, servers, meta):
    lines = []
    lines.append(f"Figures: median (min–max) over {meta['rounds']} interleaved rounds.")
    lines.append("")
    measures = [m for m in MEASURES if m[0] in meta["tests"]]
    if measures:
        head = "| measure | " + " | ".join(LABEL[s] for s in servers) + " |"
        lines += [head, "|" + "---|" * (len(servers) + 1)]
        for key, field, title, unit, _ in measures:
            digits = 0 if unit == "req/s" else 2
            cells = [fmt(stats(per_round(results, s, key, field)), digits) for s in servers]
            lines.append(f"| {title} ({unit}) | " + " | ".join(cells) + " |")
        lines.append("")
    peers = [s for s in servers if s != "nginx"]
    if "nginx" in servers and measures:
        lines.append("Ratios against nginx, round by round: median (min–max).")
        lines.append("")
        lines.append("| measure | " + " | ".join(f"{LABEL[s]} / nginx" for s in peers) + " |")
        lines.append("|" + "---|" * (len(peers) + 1))
        for key, field, title, unit, _ in measures:
            if field in ("rss_growth_mib", "window_cpu_share") or field.endswith("_flush_s"):
                continue
            cells = [fmt(stats(ratio_rounds(results, s, "nginx", key, field))) for s in peers]
            lines.append(f"| {title} | " + " | ".join(cells) + " |")
        lines.append("")
    def ratio_table(intro, header, a, b):
        lines.extend([intro, "", f"| measure | {header} |", "|---|---|"])
        for key, field, title, unit, _ in measures:
            if field not in ("rss_growth_mib", "window_cpu_share") and not field.endswith("_flush_s"):
                lines.append(f"| {title} | {fmt(stats(ratio_rounds(results, a, b, key, field)))} |")
        lines.append("")

    if "halvane" in servers and "halvane-null" in servers and measures:
        ratio_table("Cost of the per-chunk notification: Halvane with its window / Halvane with a null receiver.",
                    "Halvane / null receiver", "halvane", "halvane-null")
    if "halvane" in servers and "candidate" in servers and measures:
        ratio_table("Candidate build against the build under test: candidate / Halvane.",
                    "candidate / Halvane", "candidate", "halvane")
    if "knock" in meta["tests"]:
        lines += knock_lines(results, servers, meta)
    if "flood" in meta["tests"]:
        lines += flood_lines(results, servers)
    for s in servers:
        for key in ("single", "range", "fifty", "small", "upload"):
            errs = sorted({r["error"] for r in results[s][key] if "error" in r})
            for e in errs:
                lines.append(f"- {LABEL[s]}, {key}: {e}")
            failed = sum(r.get("errors", 0) for r in results[s][key])
            if failed:
                lines.append(f"- {LABEL[s]}, {key}: {failed} failed requests (connect, read, status or time-out) in all rounds")
        for key in WINDOW_TESTS:
            for e in sorted({r["error"] for r in results[s][key] if "error" in r}):
                lines.append(f"- {LABEL[s]}, {key}: {e}")
        failed = sum(r.get("errors", 0) for r in results[s]["knock"])
        if failed:
            seen = [n for r in results[s]["knock"] for n in r.get("error_notes", [])]
            lines.append(f"- {LABEL[s]}, knock: {failed} requests failed or got neither the challenge nor the waiting "
                         f"page, in all rounds; first: " + "; ".join(seen[:3]))
        else:
            for n in sorted({n for r in results[s]["knock"] for n in r.get("error_notes", [])}):
                lines.append(f"- {LABEL[s]}, knock: {n}")
    for note in meta["notes"]:
        lines.append(f"- {note}")
    return "\n".join(lines).rstrip() + "\n"


def busy_compilers():
    res = run(["pgrep", "-c", "cc1plus"], 5, check=False)
    return int(res.stdout.strip() or 0)


def busy_share(seconds=1.0):
    """The share of all processors busy over `seconds` (0..1), from /proc/stat."""
    def sample():
        with open("/proc/stat") as f:
            values = [int(v) for v in f.readline().split()[1:]]
        return sum(values), values[3] + values[4]  # all, idle + iowait
    total0, idle0 = sample()
    time.sleep(seconds)
    total1, idle1 = sample()
    return 1 - (idle1 - idle0) / max(1, total1 - total0)


def wait_quiet(bound_s):
    """Waits, at most `bound_s` seconds, until no compiler runs and the processors are nearly idle (the
    servers under test are idle between tests); returns whether the machine was quiet."""
    deadline = time.monotonic() + bound_s
    announced = False
    while True:
        quiet = busy_compilers() == 0 and busy_share() < 0.10
        if quiet or time.monotonic() >= deadline:
            return quiet
        if not announced:
            log(f"  the machine is busy with other work: waiting for it, at most {bound_s} s")
            announced = True
        time.sleep(2)


# ---- main ----------------------------------------------------------------------------------------


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--rounds", type=int, default=5, help="interleaved rounds (at least 5 for quoted figures)")
    ap.add_argument("--duration", type=int, default=5, help="seconds of each wrk run")
    ap.add_argument("--servers", default=",".join(ORDER), help="comma-separated subset of " + ",".join(ORDER))
    ap.add_argument("--work", default="/tmp/hvbench", help="work folder: test files, configurations, logs")
    ap.add_argument("--build-dir", required=True, help="build folder holding src/app/halvane and halvane-nullnotify")
    ap.add_argument("--repo", default=os.path.dirname(HERE))
    ap.add_argument("--json", help="also write every figure to this file")
    ap.add_argument("--wait-quiet", type=int, default=0, metavar="SECONDS",
                    help="before each test of a round, wait at most this long for other work on the machine to end")
    ap.add_argument("--candidate", metavar="BUILD_DIR",
                    help="also measure the halvane of another build (a change under trial), interleaved")
    ap.add_argument("--knocks", type=int, default=40, metavar="K",
                    help="knocks from new addresses a round, idle and again under load (Halvane servers only)")
    ap.add_argument("--downloads", type=int, default=90, metavar="N",
                    help="downloads of the 1 GiB file running while the loaded knocks are made")
    ap.add_argument("--only", metavar="TESTS",
                    help="comma-separated subset of " + ",".join(TESTS) + " (with knock or flood alone only "
                    "halvane and the candidate start)")
    ap.add_argument("--screenshot", metavar="FILE",
                    help="PNG of the first knocked window's screen in the first round, with the downloads running")
    args = ap.parse_args()
    if not 1 <= args.rounds <= 50 or not 1 <= args.duration <= 60:
        ap.error("rounds 1..50, duration 1..60")
    if not 1 <= args.knocks <= 1000 or not 1 <= args.downloads <= 1000:
        ap.error("knocks 1..1000, downloads 1..1000")
    servers = [s for s in args.servers.split(",") if s]
    if any(s not in ORDER for s in servers):
        ap.error("unknown server")
    if args.candidate:
        servers.insert(1, "candidate")
    only = args.only.split(",") if args.only else TESTS
    if any(t not in TESTS for t in only):
        ap.error("unknown test")
    tests = [t for t in TESTS if t in only]
    downloads_tests = [t for t in tests if t not in WINDOW_TESTS and t != "upload"]
    if not downloads_tests:
        # No other test runs: the servers that take no part would only stand by.
        servers = [s for s in servers if (s in KNOCKED and any(t in tests for t in WINDOW_TESTS))
                   or ("upload" in tests and s in UPLOADERS)]
    if "upload" in tests and not all(s in servers for s in UPLOADERS):
        ap.error("the upload measure needs halvane-recv and nginx among the servers")
    if any(t in tests for t in WINDOW_TESTS) and not any(s in KNOCKED for s in servers):
        ap.error("the knock and flood measures need halvane or --candidate among the servers")
    if args.screenshot and "knock" not in tests:
        ap.error("--screenshot is taken during the knock measure")
    shot = os.path.abspath(args.screenshot) if args.screenshot else None
    if os.geteuid() != 0:
        sys.exit("bench/run needs root: it makes network namespaces and binds port 80 inside them")

    root = os.path.join(args.work, "files")
    digest = make_files(root)
    tag = f"hvbench-{os.getpid()}"
    running = {}
    notes = []

    def stop_all(*_):
        for srv in running.values():
            srv.stop()
        running.clear()

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    signal.signal(signal.SIGHUP, lambda *_: sys.exit(1))
    try:
        for i, name in enumerate(servers):
            build = args.candidate if name == "candidate" else args.build_dir
            srv = Server(name, args.work, root, build, args.repo)
            running[name] = srv
            srv.start(f"{tag}-{i}")
            shown = f", window {srv.window} on Xvfb {srv.x.display}" if srv.x is not None else ""
            log(f"{name}: pid {srv.proc.pid}, idle RSS {srv.idle_kib / 1024:.1f} MiB{shown}")
        # The bodies are what the download tests count; a knock run alone skips the check.
        for name, srv in running.items():
            if not downloads_tests:
                break
            range_ok, bad = check_bodies(srv, root, digest)
            notes += [f"{LABEL[name]}: {n}" for n in bad if name != "python" or "Range" not in n]
            if name == "python" and not range_ok:
                notes.append("python http.server answers a Range request with the whole file (200): no Range figure")
        log("warm-up")
        # Each knock's address is new to the server it knocks on: a row of its own in that window's list.
        next_address = {name: 2 for name in servers}
        for name, srv in running.items():
            if downloads_tests:
                measure_single(srv)
                wrk(srv, "4k.bin", 1, 50)
            if name == "halvane-recv" and "upload" in tests:
                # Answers the window's first question, "until Halvane ends", so that the rounds ask none.
                if accepted_batch(srv, "1 warm-up.bin\n") is None:
                    raise RuntimeError("halvane-recv: the first offer was not accepted in its window")
            if name in KNOCKED and "knock" in tests:
                # The window's first row and first knock notice cost more than the next ones.
                knock(srv, next_address[name], 1)
                next_address[name] += 1
        results = {s: {t: [] for t in TESTS} for s in servers}
        compilers_seen = 0
        busy_tests = 0
        started = datetime.datetime.now()
        for rnd in range(args.rounds):
            order = servers[rnd % len(servers):] + servers[: rnd % len(servers)]
            log(f"round {rnd + 1}/{args.rounds}: {' '.join(order)}")
            for key in downloads_tests:
                if args.wait_quiet and not wait_quiet(min(args.wait_quiet, 3600)):
                    busy_tests += 1
                for name in order:
                    compilers_seen = max(compilers_seen, busy_compilers())
                    srv = running[name]
                    if key == "single":
                        r = measure_single(srv)
                    elif key == "range":
                        r = measure_range(srv)
                    elif key == "fifty":
                        r = measure_fifty(srv, args.duration)
                    else:
                        r = measure_small(srv, args.duration)
                    results[name][key].append(r)
                    log(f"  {key:6} {name:13} {json.dumps(r)}")
            if "upload" in tests:
                if args.wait_quiet and not wait_quiet(min(args.wait_quiet, 3600)):
                    busy_tests += 1
                for name in order:
                    if name in UPLOADERS:
                        compilers_seen = max(compilers_seen, busy_compilers())
                        r = measure_upload(running[name], root)
                        results[name]["upload"].append(r)
                        log(f"  upload {name:13} {json.dumps(r)}")
            if "flood" in tests:
                if args.wait_quiet and not wait_quiet(min(args.wait_quiet, 3600)):
                    busy_tests += 1
                for name in order:
                    if name in KNOCKED:
                        compilers_seen = max(compilers_seen, busy_compilers())
                        r = measure_flood(running[name])
                        results[name]["flood"].append(r)
                        log(f"  flood  {name:13} {json.dumps(r)}")
            if "knock" not in tests:
                continue
            if args.wait_quiet and not wait_quiet(min(args.wait_quiet, 3600)):
                busy_tests += 1
            for name in order:
                if name not in KNOCKED:
                    continue
                compilers_seen = max(compilers_seen, busy_compilers())
                r = measure_knock(running[name], next_address[name], args.knocks, args.downloads, shot)
                next_address[name] += 2 * args.knocks
                results[name]["knock"].append(r)
                # The knocks' own times go to --json only.
                log(f"  knock  {name:13} {json.dumps({k: v for k, v in r.items() if not isinstance(v, list)})}")
                if shot:
                    log(f"  screen of {name}'s Xvfb {running[name].x.display} with {args.downloads} downloads: {shot}")
                    shot = None
        if busy_tests:
            notes.append(f"{busy_tests} tests started while other work kept the processors busy: figures are noisy")
        if compilers_seen:
            notes.append(f"a compiler (up to {compilers_seen} cc1plus) ran during the rounds: figures are noisy")
        meta = {
            "date": started.strftime("%Y-%m-%d %H:%M"),
            "machine": f"{platform.node()}, {os.cpu_count()} cores, Linux {platform.release()}",
            "rounds": args.rounds,
            "duration_s": args.duration,
            "tests": tests,
            "knocks": args.knocks,
            "downloads": args.downloads,
            "displays": {name: srv.x.display for name, srv in running.items() if srv.x is not None},
            "notes": notes,
        }
        table = summarise(results, servers, meta)
        timed = f"; wrk runs of {args.duration} s" if downloads_tests else ""
        print(f"Run of {meta['date']} on {meta['machine']}{timed}.\n")
        print(table)
        if args.json:
            with open(args.json, "w") as f:
                json.dump({"meta": meta, "results": results}, f, indent=1)
    finally:
        stop_all()


if __name__ == "__main__":
    main()
