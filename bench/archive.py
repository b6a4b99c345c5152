#!/usr/bin/python3
"""A shared folder downloaded as one stored ZIP archive: Halvane's streamed archive against nginx sending
a ready-made one, and what the stream costs Halvane in memory.

Halvane runs as bench.py's "halvane" (its real window on a private Xvfb, in a network namespace of its
own, file.txt and user.txt in its folder, 127.0.0.1 allowed), started afresh for each figure in every
round: the CRC-32s it remembers live in the process, so a fresh one is what a first download meets.
nginx runs with bench/nginx.conf in a namespace of its own for the whole run. curl, inside the server's
namespace, fetches to /dev/null. Figures are medians over --rounds with min and max; the two servers take
turns within a round, in an order that alternates from round to round, and ratios against nginx are taken
within each round (the machine's speed drifts; a ratio within one round does not).

1. Throughput: a folder of TREE_FILES files of TREE_FILE_SIZE random bytes, made once in the work folder.
   Halvane shares the folder (its path is a line of file.txt) and curl fetches http://127.0.0.1/tree;
   nginx serves tree.zip, made once from the same folder by Python's zipfile with ZIP_STORED. Both
   sources are read once before the rounds, so every download comes from the page cache: what is
   measured is the servers' work, not the disk's. Halvane's first download after its start (each file
   read and its CRC-32 summed as it goes out) is reported apart from the LATER downloads that follow
   (CRC-32s remembered, the files' bytes sent with sendfile), of which each round takes the median;
   nginx's figure in a round is the median of as many downloads. MiB/s is the body's bytes over curl's
   total time. Every download must answer 200 (Halvane's with application/zip; nginx's conf reads no
   mime.types), and curl's byte count must equal the answer's Content-Length. Once, before the rounds,
   Halvane's archive is saved (in /dev/shm when there is room) and read back with zipfile: every entry's
   CRC checked, its files' names and sizes compared with the folder's. For reference, each round's
   Halvane then also sends tree.zip itself, shared as a plain file (a line of file.txt), LATER times:
   what its file path makes of the same bytes.
2. Flat memory: a folder of SPARSE_FILES sparse files of SPARSE_FILE_SIZE (made with truncate) shared by
   a fresh Halvane and fetched once (the first download: read and summed) while the process's VmRSS is
   sampled every SAMPLE_S from /proc/PID/status: RSS before (the idle process, after a small download),
   the highest sample during, and RSS SETTLE_S after the download ends, in MiB; also VmHWM over the
   download (reset to the present RSS through clear_refs just before it), which no sampling can miss.

A compiler seen running at a round's start or end is noted under the table: on two cores it moves the
figures a lot. --wait-quiet S waits, at most S seconds before each round, for the machine to be idle.
Needs root (namespaces, port 80 inside them). xdotool is not needed: this bench presses no keys.

    bench/archive.py [--build-dir DIR] [--rounds N] [--json FILE] [--only throughput,memory] [--work DIR]
                     [--wait-quiet S]
"""

import argparse
import json
import os
import signal
import statistics
import subprocess
import sys
import threading
import time
import zipfile

import bench
from bench import MIB, GIB, Server, log, run, status_kib
from hostile import cell

HERE = os.path.dirname(os.path.abspath(__file__))
FIGURES = ["throughput", "memory"]
TREE = "tree"
TREE_FILES = 200
TREE_FILE_SIZE = 5 * MIB
SPARSE = "sparse"
SPARSE_FILES = 5
SPARSE_FILE_SIZE = GIB
PROBE = "4k.bin"  # what bench.Server's start fetches to see that the server answers
LATER = 3  # downloads after Halvane's first in a round, and nginx's downloads in a round
SAMPLE_S = 0.05
SETTLE_S = 1.0
FETCH_BOUND_S = 300


# ---- the files -----------------------------------------------------------------------------------


def write_random(path, size):
    with open("/dev/urandom", "rb") as src, open(path + ".part", "wb") as dst:
        left = size
        while left > 0:
            left -= dst.write(src.read(min(left, 4 * MIB)))
    os.replace(path + ".part", path)


def make_files(root):
    """The probe file, the random folder and its stored ZIP, the sparse folder; what is already there with
    the right size is kept."""
    os.makedirs(root, exist_ok=True)
    probe = os.path.join(root, PROBE)
    if not os.path.exists(probe) or os.path.getsize(probe) != 4096:
        write_random(probe, 4096)
    tree = os.path.join(root, TREE)
    os.makedirs(tree, exist_ok=True)
    made = False
    for i in range(TREE_FILES):
        path = os.path.join(tree, f"f{i:03d}.bin")
        if not os.path.exists(path) or os.path.getsize(path) != TREE_FILE_SIZE:
            write_random(path, TREE_FILE_SIZE)
            made = True
    archive = os.path.join(root, TREE + ".zip")
    if made or not os.path.exists(archive):
        # The same entries as Halvane's archive: the top folder, then its files in byte order.
        with zipfile.ZipFile(archive + ".part", "w", zipfile.ZIP_STORED) as z:
            z.write(tree, TREE + "/")
            for name in sorted(os.listdir(tree)):
                z.write(os.path.join(tree, name), f"{TREE}/{name}")
        os.replace(archive + ".part", archive)
    sparse = os.path.join(root, SPARSE)
    os.makedirs(sparse, exist_ok=True)
    for i in range(SPARSE_FILES):
        path = os.path.join(sparse, f"s{i}.bin")
        if not os.path.exists(path) or os.path.getsize(path) != SPARSE_FILE_SIZE:
            with open(path, "wb") as f:
                os.truncate(f.fileno(), SPARSE_FILE_SIZE)
    # Into the page cache, so that no download waits for the disk.
    for path in [os.path.join(tree, n) for n in os.listdir(tree)] + [archive]:
        with open(path, "rb") as f:
            while f.read(8 * MIB):
                pass
    return os.path.getsize(archive)


# ---- downloads -----------------------------------------------------------------------------------


def fetch(server, path, out="/dev/null", kind="application/zip"):
    """One GET with curl inside the server's namespace: a dict of status, type, bytes, length (the
    Content-Length, None when absent), seconds and MiB/s, or "error" when the answer is not 200 with the
    type `kind` and as many bytes as its Content-Length."""
    fmt = "%{http_code} %{size_download} %{time_total} %header{content-length} %{content_type}"
    cmd = ["curl", "-s", "-o", out, "-m", str(FETCH_BOUND_S), "-w", fmt, server.url(path)]
    res = run(server.ns.cmd(*cmd), FETCH_BOUND_S + 10, check=False)
    parts = res.stdout.split()
    if len(parts) < 3:
        return {"error": f"curl gave no figures (exit {res.returncode})"}
    code, size, secs = int(parts[0]), int(parts[1]), float(parts[2])
    length = int(parts[3]) if len(parts) > 3 and parts[3].isdigit() else None
    got = parts[4] if len(parts) > 4 else ""
    r = {"status": code, "bytes": size, "length": length, "type": got, "s": secs}
    if code != 200 or got != kind:
        r["error"] = f"status {code}, type {got or 'none'}"
    elif length is None or size != length:
        r["error"] = f"{size} bytes received, Content-Length {length}"
    elif secs > 0:
        r["mibps"] = size / MIB / secs
    return r


def check_archive(server, work):
    """Saves Halvane's archive of the folder and reads it back: every entry's CRC, and its names and sizes
    against the folder's. Returns notes, none when it is whole."""
    # In memory when there is room: a gigabyte written to the disk would still be flushing in the rounds.
    shm = "/dev/shm"
    spot = shm if os.path.isdir(shm) and os.statvfs(shm).f_bavail * os.statvfs(shm).f_frsize > 2 * GIB else work
    out = os.path.join(spot, f"hvarchive-check-{os.getpid()}.zip")
    r = fetch(server, TREE, out=out)
    notes = []
    try:
        if "error" in r:
            return [f"the saved archive: {r['error']}"]
        with zipfile.ZipFile(out) as z:
            bad = z.testzip()
            if bad is not None:
                notes.append(f"the saved archive: {bad} fails its CRC")
            infos = {i.filename: i for i in z.infolist()}
            tree = os.path.join(server.root, TREE)
            want = {f"{TREE}/{n}": os.path.getsize(os.path.join(tree, n)) for n in os.listdir(tree)}
            files = {n: i.file_size for n, i in infos.items() if not n.endswith("/")}
            if files != want:
                notes.append(f"the saved archive holds {len(files)} files, not the folder's {len(want)} as they are")
            if any(i.compress_type != zipfile.ZIP_STORED for i in infos.values()):
                notes.append("the saved archive has compressed entries")
            log(f"Halvane's archive read back: {len(infos)} entries, {r['bytes']} bytes"
                + ("" if not notes else "; " + "; ".join(notes)))
    except (zipfile.BadZipFile, OSError) as e:
        notes.append(f"the saved archive does not read back: {e}")
    finally:
        if os.path.exists(out):
            os.unlink(out)
    return notes


def halvane(args, root, tag):
    srv = Server("halvane", args.work, root, args.build_dir, args.repo)
    srv.start(tag)
    return srv


def measure_halvane(args, root, tag):
    """A fresh Halvane: its first download of the folder, LATER more, then LATER of tree.zip as a file."""
    srv = halvane(args, root, tag)
    try:
        first = fetch(srv, TREE)
        if "error" in first:
            return {"error": f"first download: {first['error']}"}
        later = [fetch(srv, TREE) for _ in range(LATER)]
        bad = [r["error"] for r in later if "error" in r]
        if bad:
            return {"error": f"later download: {bad[0]}"}
        plain = [fetch(srv, TREE + ".zip", kind="application/octet-stream") for _ in range(LATER)]
        bad = [r["error"] for r in plain if "error" in r]
        if bad:
            return {"error": f"tree.zip as a file: {bad[0]}"}
        return {"first_mibps": first["mibps"], "later_mibps": statistics.median(r["mibps"] for r in later),
                "later_all_mibps": [r["mibps"] for r in later], "bytes": first["bytes"],
                "file_mibps": statistics.median(r["mibps"] for r in plain),
                "file_all_mibps": [r["mibps"] for r in plain]}
    finally:
        srv.stop()


# bench/nginx.conf, as bench.py has it, reads no mime.types: its type for tree.zip is its default type.
NGINX_TYPE = "application/octet-stream"


def measure_nginx(srv):
    got = [fetch(srv, TREE + ".zip", kind=NGINX_TYPE) for _ in range(LATER)]
    bad = [r["error"] for r in got if "error" in r]
    if bad:
        return {"error": bad[0]}
    return {"mibps": statistics.median(r["mibps"] for r in got), "all_mibps": [r["mibps"] for r in got],
            "bytes": got[0]["bytes"]}


def measure_memory(args, root, tag):
    srv = halvane(args, root, tag)
    try:
        pid = srv.proc.pid
        before = status_kib(pid, "VmRSS")
        srv.reset_peak()
        peak = before
        done = threading.Event()

        def sample():
            nonlocal peak
            while not done.is_set():
                peak = max(peak, status_kib(pid, "VmRSS"))
                done.wait(SAMPLE_S)

        sampler = threading.Thread(target=sample)
        sampler.start()
        try:
            r = fetch(srv, SPARSE)
        finally:
            done.set()
            sampler.join()
        hwm = status_kib(pid, "VmHWM")
        time.sleep(SETTLE_S)
        after = status_kib(pid, "VmRSS")
        if "error" in r:
            return {"error": r["error"]}
        return {"before_mib": before / 1024, "peak_mib": peak / 1024, "after_mib": after / 1024,
                "hwm_mib": hwm / 1024, "bytes": r["bytes"], "mibps": r["mibps"]}
    finally:
        srv.stop()


# ---- summary -------------------------------------------------------------------------------------


def summarise(results, figures, rounds, archive_bytes, notes):
    lines = [f"Figures: median (min–max) over {rounds} rounds; a fresh Halvane for each figure in each round.",
             ""]
    if "throughput" in figures:
        hv = results["halvane"]
        ng = results["nginx"]
        def field(rows, key):
            return [r.get(key) if "error" not in r else None for r in rows]

        def ratio(key):
            return [h[key] / n["mibps"] if "error" not in h and "error" not in n else None for h, n in zip(hv, ng)]

        size = f"{TREE_FILES} files × {TREE_FILE_SIZE // MIB} MiB, archive {archive_bytes / MIB:.1f} MiB"
        lines += [f"Throughput, one folder of {size}, one curl to /dev/null:", "",
                  "| download | MiB/s | / nginx, within the round |", "|---|---|---|",
                  f"| Halvane, first after start (read + CRC-32 + send) | {cell(field(hv, 'first_mibps'), 0)} "
                  f"| {cell(ratio('first_mibps'), 2)} |",
                  f"| Halvane, later (CRC-32 remembered, sendfile; median of {LATER} a round) "
                  f"| {cell(field(hv, 'later_mibps'), 0)} | {cell(ratio('later_mibps'), 2)} |",
                  f"| nginx, prebuilt stored ZIP (median of {LATER} a round) | {cell(field(ng, 'mibps'), 0)} | 1 |",
                  f"| for reference: Halvane, the same tree.zip shared as a file (median of {LATER} a round) "
                  f"| {cell(field(hv, 'file_mibps'), 0)} | {cell(ratio('file_mibps'), 2)} |",
                  ""]
    if "memory" in figures:
        mem = results["memory"]
        def field(key):
            return [r.get(key) if "error" not in r else None for r in mem]

        total = SPARSE_FILES * SPARSE_FILE_SIZE / GIB
        lines += [f"Memory, one download of a folder of {SPARSE_FILES} sparse files ({total:.0f} GiB), "
                  f"VmRSS sampled every {SAMPLE_S * 1000:.0f} ms:", "",
                  "| Halvane | MiB |", "|---|---|",
                  f"| RSS before | {cell(field('before_mib'), 1)} |",
                  f"| highest RSS sampled during | {cell(field('peak_mib'), 1)} |",
                  f"| VmHWM over the download | {cell(field('hwm_mib'), 1)} |",
                  f"| RSS {SETTLE_S:.0f} s after | {cell(field('after_mib'), 1)} |",
                  f"| (the download's MiB/s) | {cell(field('mibps'), 0)} |", ""]
    for key, rows in results.items():
        for i, r in enumerate(rows):
            if "error" in r:
                lines.append(f"- round {i + 1}, {key}: {r['error']}")
    lines += [f"- {n}" for n in notes]
    return "\n".join(lines).rstrip() + "\n"


# ---- main ----------------------------------------------------------------------------------------


def default_build_dir(repo):
    for d in ("build-rel", "build", "build-bench"):
        if os.path.exists(os.path.join(repo, d, "src", "app", "halvane")):
            return os.path.join(repo, d)
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build-dir", help="build folder holding src/app/halvane (default: build-rel or build)")
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--json", help="also write every figure to this file")
    ap.add_argument("--work", default="/tmp/hvarchive", help="work folder: shared files, homes, logs")
    ap.add_argument("--repo", default=os.path.dirname(HERE))
    ap.add_argument("--only", metavar="FIGURES", help="comma-separated subset of " + ",".join(FIGURES))
    ap.add_argument("--wait-quiet", type=int, default=0, metavar="SECONDS",
                    help="before each round, wait at most this long for other work on the machine to end")
    args = ap.parse_args()
    if not 1 <= args.rounds <= 20:
        ap.error("rounds 1..20")
    figures = args.only.split(",") if args.only else FIGURES
    if any(f not in FIGURES for f in figures):
        ap.error("unknown figure")
    args.build_dir = args.build_dir or default_build_dir(args.repo)
    if args.build_dir is None or not os.path.exists(os.path.join(args.build_dir, "src", "app", "halvane")):
        ap.error("no src/app/halvane in the build folder: name it with --build-dir")
    if os.geteuid() != 0:
        sys.exit("archive.py needs root: network namespaces, port 80 inside them")
    # Halvane's file.txt: the probe, the two folders and the prebuilt archive, each a line.
    bench.FILES = {PROBE: 4096, TREE: None, SPARSE: None, TREE + ".zip": None}
    root = os.path.join(args.work, "files")
    log("making the files (once) and reading them into the page cache")
    archive_bytes = make_files(root)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    signal.signal(signal.SIGHUP, lambda *_: sys.exit(1))
    results = {"halvane": [], "nginx": []} if "throughput" in figures else {}
    if "memory" in figures:
        results["memory"] = []
    notes = []
    started = time.strftime("%Y-%m-%d %H:%M")
    tag = f"hvarchive-{os.getpid()}"
    nginx = None
    try:
        if "throughput" in figures:
            nginx = Server("nginx", args.work, root, args.build_dir, args.repo)
            nginx.start(f"{tag}-nginx")
            warm = fetch(nginx, TREE + ".zip", kind=NGINX_TYPE)
            if "error" in warm:
                raise RuntimeError(f"nginx: {warm['error']}")
            srv = halvane(args, root, f"{tag}-check")
            try:
                notes += check_archive(srv, args.work)
            finally:
                srv.stop()
        compilers_seen = 0
        busy_rounds = 0
        for rnd in range(args.rounds):
            if args.wait_quiet and not bench.wait_quiet(min(args.wait_quiet, 3600)):
                busy_rounds += 1
            compilers_seen = max(compilers_seen, bench.busy_compilers())
            if "throughput" in figures:
                order = ["halvane", "nginx"] if rnd % 2 == 0 else ["nginx", "halvane"]
                for name in order:
                    try:
                        r = (measure_halvane(args, root, f"{tag}-{rnd}") if name == "halvane"
                             else measure_nginx(nginx))
                    except (RuntimeError, OSError, subprocess.SubprocessError) as e:
                        r = {"error": str(e)}
                    results[name].append(r)
                    log(f"round {rnd + 1}/{args.rounds} {name:8} {json.dumps(r)}")
            if "memory" in figures:
                try:
                    r = measure_memory(args, root, f"{tag}-{rnd}-memory")
                except (RuntimeError, OSError, subprocess.SubprocessError) as e:
                    r = {"error": str(e)}
                results["memory"].append(r)
                log(f"round {rnd + 1}/{args.rounds} memory   {json.dumps(r)}")
            compilers_seen = max(compilers_seen, bench.busy_compilers())
        if busy_rounds:
            notes.append(f"{busy_rounds} rounds started while other work kept the processors busy: figures are noisy")
        if compilers_seen:
            notes.append(f"a compiler (up to {compilers_seen} cc1plus) ran during the rounds: figures are noisy")
    finally:
        if nginx is not None:
            nginx.stop()
    print(f"Run of {started} on {os.cpu_count()} cores, build {args.build_dir}.\n")
    print(summarise(results, figures, args.rounds, archive_bytes, notes))
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"date": started, "build_dir": args.build_dir, "rounds": args.rounds, "notes": notes,
                       "results": results}, f, indent=1)


if __name__ == "__main__":
    main()
