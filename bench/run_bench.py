#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the benchmarks and their references and prints one table.

Every figure is a ratio against a reference measured in the same run, on
the system word lists (Debian's wamerican, wamerican-large and
wamerican-insane): in-process figures come from the Google Benchmark
programs in the build folder, the outside references (the shell pipeline,
the toolkit's two floors) are timed here. The table is also written as JSON, so
that runs can be compared.

Usage: run_bench.py --build BUILD [--quick] [--out FILE]
"""

import argparse
import concurrent.futures
import datetime
import json
import os
import platform
import random
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

LISTS = [
    ("small", "/usr/share/dict/american-english"),
    ("large", "/usr/share/dict/american-english-large"),
    ("insane", "/usr/share/dict/american-english-insane"),
]
MAIN_LIST = "insane"
# The figures printed again, beside their targets, after the table.
HEADLINE = [("4", "NextWord"), ("4b", "Lookup"), ("6", "Start-up"), ("6c", "Start-up"),
            ("9", "Meaning")]
CATEGORY = "Animals"
CATEGORY_DATA = "/usr/share/apps/kvtml/en"
WORDNET_COUNTS = "/usr/share/wordnet/cntlist.rev"
PIPELINE = "tr 'A-Z' 'a-z' < \"$1\" | tr -cs 'a-z' '\\n' | LC_ALL=C sort -u > /dev/null"


def fail(message):
    print("run_bench: " + message, file=sys.stderr)
    sys.exit(2)


def run(command, env=None, timeout=900):
    """Runs a command and returns its standard output; fails loudly."""
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            env=env, timeout=timeout, text=True)
    if result.returncode != 0:
        fail("%s failed (exit %d):\n%s" % (" ".join(command), result.returncode,
                                          result.stderr[-2000:]))
    return result.stdout


def qt_env(**extra):
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env.setdefault("XDG_RUNTIME_DIR", "/tmp/runtime-%d" % os.getuid())
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    env.update(extra)
    return env


# --- preparing the inputs ---------------------------------------------------

def prepare_lists(build, work):
    """The word lists found, each with a packed copy made by this build."""
    tool = os.path.join(build, "tools", "hangman-dict")
    packer = os.path.join(build, "bench", "bench_pack")
    lists = []
    for name, path in LISTS:
        if not os.path.exists(path):
            print("note: %s not found (install it with make deps); its figures are n/a" % path)
            continue
        packed = os.path.join(work, name + ".dic")
        if os.path.exists(packed):
            os.remove(packed)
        if os.access(tool, os.X_OK):
            run([tool, "convert", path, packed, "--force"])
        else:
            run([packer, path, packed])
        lists.append({"name": name, "plain": path, "packed": packed})
    return lists


def shuffled_copy(path, work):
    """The list with its lines in a fixed random order: the sort must not
    depend on the system list being nearly sorted already."""
    with open(path, "rb") as source:
        lines = source.read().split(b"\n")
    random.Random(5).shuffle(lines)
    copy = os.path.join(work, "insane-shuffled.txt")
    with open(copy, "wb") as target:
        target.write(b"\n".join(lines))
    return copy


# --- running the programs ---------------------------------------------------

def google_benchmark(command, repetitions, min_time, env=None):
    """Median real time (seconds) and counters of each benchmark, by name."""
    out = run(command + ["--benchmark_format=json",
                         "--benchmark_repetitions=%d" % repetitions,
                         "--benchmark_min_time=%g" % min_time,
                         "--benchmark_report_aggregates_only=true"], env=env)
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    results = {}
    for entry in json.loads(out)["benchmarks"]:
        if entry.get("aggregate_name", "median") != "median":
            continue
        name = entry["run_name"].replace("/real_time", "")
        results[name] = dict(entry, seconds=entry["real_time"] * scale[entry["time_unit"]])
    return results


def time_command(command, runs, env=None):
    """Median wall seconds over runs (after one warm-up run), and the median
    processor seconds of the command's processes."""
    walls, cpus = [], []
    for i in range(runs + 1):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=env, check=True)
        wall = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        if i > 0:
            walls.append(wall)
            cpus.append(after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime)
    return statistics.median(walls), statistics.median(cpus)


def pipeline(path, runs):
    return time_command(["sh", "-c", PIPELINE, "pipeline", path], runs)


def dict_memory(build, path):
    return json.loads(run([os.path.join(build, "bench", "dict_memory"), path]))


def built_game(build):
    """The game's executable as the build made it (the build writes its path
    to hangman-path.txt), or None."""
    try:
        with open(os.path.join(build, "hangman-path.txt")) as record:
            path = record.read().strip()
    except OSError:
        return None
    return path if os.access(path, os.X_OK) else None


def install_game(build, work, built):
    """Installs the build into a prefix of its own and returns the command a
    player starts the game with there (the link in bin/ named as the built
    game), or None with a reason."""
    prefix = os.path.join(work, "prefix")
    shutil.rmtree(prefix, ignore_errors=True)
    result = subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    game = os.path.join(prefix, "bin", os.path.basename(built))
    if result.returncode != 0 or not os.access(game, os.X_OK):
        return None, "the game did not install: " + result.stderr.strip()[-200:]
    return game, None


def player_env(home):
    """The environment of a player's first start: a home of its own, with no
    settings yet, and no options."""
    for sub in ("config", "data", "cache"):
        os.makedirs(os.path.join(home, sub), exist_ok=True)
    return qt_env(HANGMAN_EXIT_WHEN_SHOWN="1", HOME=home,
                  XDG_CONFIG_HOME=os.path.join(home, "config"),
                  XDG_DATA_HOME=os.path.join(home, "data"),
                  XDG_CACHE_HOME=os.path.join(home, "cache"))


def wall_time(command, env, limit=30):
    """Seconds from starting command to its exit, which is waited for by a
    blocking wait: a wait with a timeout polls at doubling intervals (1, 2,
    4 ... ms), which would round a run of 37 ms up to 63. A run past limit
    seconds is killed and fails."""
    start = time.perf_counter()
    process = subprocess.Popen([command] if isinstance(command, str) else command,
                               stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=env)
    watchdog = threading.Timer(limit, process.kill)
    watchdog.start()
    try:
        code = process.wait()
    finally:
        watchdog.cancel()
    seconds = time.perf_counter() - start
    if code != 0:
        fail("%s exited with %d during the start-up timing" % (command, code))
    return seconds


def start_up(game, floors, runs, env):
    """The game and each floor in turn (A B C A B C ...): medians of each and
    of the pairwise ratios of the game to each floor; None with a reason when
    the game cannot be timed."""
    try:
        probe = subprocess.run([game] if isinstance(game, str) else game,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               env=env, timeout=30, text=True)
    except subprocess.TimeoutExpired:
        return None, "the game did not exit once shown (HANGMAN_EXIT_WHEN_SHOWN)"
    words = [line for line in probe.stdout.splitlines() if line.startswith("shown with")]
    if probe.returncode != 0 or not words:
        return None, "the game did not report its window shown"
    if words[0].split()[2] == "0":
        return None, "the game loaded no words (HangmanWords.txt missing?)"
    rounds = []
    for i in range(runs + 1):
        times = [wall_time(command, env) for command in [game] + floors]
        if i > 0:
            rounds.append(times)
    return {
        "game_seconds": statistics.median(r[0] for r in rounds),
        "floor_seconds": [statistics.median(r[k] for r in rounds)
                          for k in range(1, len(floors) + 1)],
        "ratio": [statistics.median(r[0] / r[k] for r in rounds)
                  for k in range(1, len(floors) + 1)],
        "words": int(words[0].split()[2]),
        "runs": runs,
    }, None


# --- the table --------------------------------------------------------------

def ms(seconds):
    return "%.3g ms" % (seconds * 1e3) if seconds < 1 else "%.3g s" % seconds


def mb(count):
    return "%.2f MB" % (count / 1e6)


class Table:
    def __init__(self):
        self.rows = []

    def add(self, key, figure, measured, reference, ratio, target=None, note=""):
        """target: None (no target) or (comparison, limit), comparison '<=', '>=' or '=='."""
        if ratio is None:
            verdict = "n/a"
        elif target is None:
            verdict = ""
        elif target[0] == "<=":
            verdict = "met" if ratio <= target[1] else "MISSED"
        elif target[0] == ">=":
            verdict = "met" if ratio >= target[1] else "MISSED"
        else:
            verdict = "met" if ratio == target[1] else "MISSED"
        self.rows.append({
            "key": key, "figure": figure, "measured": measured, "reference": reference,
            "ratio": ratio, "target": None if target is None else "%s %g" % target,
            "verdict": verdict, "note": note,
        })

    def print_targets(self, keys):
        """The figures of keys (key and the start of the figure's name), each
        beside its target, as one short list after the table."""
        print("\nThe figures with targets of this round:")
        for key, start in keys:
            rows = [r for r in self.rows if r["key"] == key and r["figure"].startswith(start)
                    and r["target"]]
            for row in rows:
                ratio = "n/a" if row["ratio"] is None else "%.3g" % row["ratio"]
                print("  %-4s %-40s %-7s target %-8s %s"
                      % (key, row["figure"][:40], ratio, row["target"], row["verdict"]))

    def na(self, key, figure, reason, target=None):
        self.add(key, figure, "n/a", reason, None, target)

    def print(self):
        headers = ["#", "Figure", "Measured", "Reference (same run)", "Ratio", "Target", ""]
        cells = []
        for row in self.rows:
            ratio = row["ratio"]
            text = "n/a" if ratio is None else ("%.3g" % ratio
                                                 if abs(ratio) >= 0.001 or ratio == 0
                                                 else "%.1e" % ratio)
            cells.append([row["key"], row["figure"], row["measured"], row["reference"], text,
                          row["target"] or "-", row["verdict"]])
        widths = [max(len(str(c[i])) for c in cells + [headers]) for i in range(len(headers))]
        line = "  ".join("-" * w for w in widths)
        print(line)
        print("  ".join(h.ljust(w) for h, w in zip(headers, widths)).rstrip())
        print(line)
        for c in cells:
            print("  ".join(str(v).ljust(w) for v, w in zip(c, widths)).rstrip())
        print(line)
        for row in self.rows:
            if row["note"]:
                print("%s: %s" % (row["key"], row["note"]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True, help="the build folder (Release, with benches)")
    parser.add_argument("--quick", action="store_true", help="fewer repetitions")
    parser.add_argument("--out", help="JSON results (default BUILD/bench/results.json)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    bench_dir = os.path.join(build, "bench")
    for program in ("bench_dict", "dict_memory", "bench_pack"):
        if not os.access(os.path.join(bench_dir, program), os.X_OK):
            fail("%s not built: configure with -DHANGMAN_BUILD_BENCH=ON" % program)
    repetitions = 3 if args.quick else 5
    min_time = 0.1 if args.quick else 0.25  # seconds a repetition runs at least
    runs = 5 if args.quick else 11
    work = os.path.join(bench_dir, "lists")
    os.makedirs(work, exist_ok=True)

    lists = prepare_lists(build, work)
    by_name = {entry["name"]: entry for entry in lists}
    main_list = by_name.get(MAIN_LIST)

    print("Timing the dictionary (Google Benchmark, %d repetitions, medians)..." % repetitions)
    gb = {}
    if lists:
        gb = google_benchmark([os.path.join(bench_dir, "bench_dict")] +
                              ["--list=%s:%s:%s" % (l["name"], l["plain"], l["packed"])
                               for l in lists], repetitions, min_time)
    shuffled = None
    if main_list:
        shuffled = shuffled_copy(main_list["plain"], work)
        gb.update(google_benchmark(
            [os.path.join(bench_dir, "bench_dict"),
             "--list=shuffled:%s:%s" % (shuffled, main_list["packed"]),
             "--benchmark_filter=^(PlainLoad|SetBaseline)/"], repetitions, min_time))

    print("Timing the shell pipeline (%d runs, median)..." % runs)
    pipe = pipeline(main_list["plain"], runs) if main_list else None
    pipe_shuffled = pipeline(shuffled, runs) if shuffled else None

    print("Measuring memory in child processes...")
    memory = {l["name"]: dict_memory(build, l["packed"]) for l in lists}
    plain_memory = dict_memory(build, main_list["plain"]) if main_list else None

    tricky = None
    tricky_reason = "bench_tricky not built"
    tricky_program = os.path.join(bench_dir, "bench_tricky")
    if os.access(tricky_program, os.X_OK) and main_list:
        print("Timing the Tricky level...")
        tricky = google_benchmark([tricky_program, "--words=" + main_list["plain"]], repetitions,
                                  min_time, env=qt_env())
    elif not main_list:
        tricky_reason = "no insane list"

    guesses, rates, guess_reason = None, None, "bench_guess not built"
    guess_program = os.path.join(bench_dir, "bench_guess")
    game_words = os.path.join(build, "app", "HangmanWords.txt")
    if os.access(guess_program, os.X_OK) and main_list:
        print("Timing the computer's guesses in whole games at every length...")
        guesses = {}
        for name, path in ((MAIN_LIST, main_list["plain"]), ("HangmanWords.txt", game_words)):
            if os.path.exists(path):
                guesses[name] = json.loads(run([guess_program, "--times=" + path,
                                                "--games=%d" % (3 if args.quick else 6)],
                                               timeout=3600))
        if os.path.exists(game_words):
            # Win rates are counts, not times: the lengths are played four at once.
            print("Playing the computer's guesses against every word of HangmanWords.txt "
                  "and searching for the best play (some minutes)...")
            with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
                # The exhaustive search finishes at 3, 4 and 8 to 10 letters (at 4 in
                # about six minutes); at 5 to 7 it is given less and does not.
                outputs = pool.map(lambda length: run(
                    [guess_program, "--rates=" + game_words, "--length=%d" % length,
                     "--exact-work=%d" % (2 * 10**10 if 5 <= length <= 7 else 4 * 10**11)],
                    timeout=7200), (4, 3, 5, 6, 7, 8, 9, 10))
                rates = sorted((json.loads(line) for out in outputs for line in out.splitlines()),
                               key=lambda r: (r["length"], r["mistakes"]))
    elif not main_list:
        guess_reason = "no insane list"
    resize, resize_reason = None, "bench_resize not built"
    resize_program = os.path.join(bench_dir, "bench_resize")
    words = os.path.join(build, "app", "HangmanWords.txt")
    if os.access(resize_program, os.X_OK) and os.path.exists(words):
        print("Timing a resize step of the window...")
        resize = google_benchmark([resize_program, "--words=" + words], repetitions, min_time,
                                  env=qt_env())
    elif os.access(resize_program, os.X_OK):
        resize_reason = "the built word list is missing"

    startup, startup_reason = None, "the game or a floor program is not built"
    category, category_reason = None, startup_reason
    # The window of controls first: its ratio is the one with a target.
    floors = [os.path.join(bench_dir, "qt_controls_floor"), os.path.join(bench_dir, "qt_floor")]
    built = built_game(build)
    if built and all(os.access(f, os.X_OK) for f in floors):
        # The game as a player starts it: installed, with its installed list,
        # no options and no settings from an earlier run.
        game, startup_reason = install_game(build, work, built)
        if game:
            print("Timing the start-up against the toolkit's two floors (%d rounds)..."
                  % (2 * runs + 1))
            with tempfile.TemporaryDirectory(prefix="hangman-bench-home-") as home:
                startup, startup_reason = start_up(game, floors, 2 * runs + 1,
                                                   player_env(home))
            # The same with a category of Debian's data: its vocabulary file
            # and WordNet's sense counts read in place of the list.
            if os.path.isdir(CATEGORY_DATA) and os.path.exists(WORDNET_COUNTS):
                print("Timing the start-up in the category %s..." % CATEGORY)
                with tempfile.TemporaryDirectory(prefix="hangman-bench-home-") as home:
                    category, category_reason = start_up(
                        [game, "--category", CATEGORY], floors, 2 * runs + 1,
                        dict(player_env(home), LC_ALL="en_US.UTF-8"))
            else:
                category_reason = "kdeedu-kvtml-data or wordnet-base is not installed"

    meaning, meaning_reason = None, "bench_meaning not built"
    meaning_program = os.path.join(bench_dir, "bench_meaning")
    if os.access(meaning_program, os.X_OK) and os.path.exists(WORDNET_COUNTS):
        print("Timing a word's meaning...")
        meaning = google_benchmark([meaning_program], repetitions, min_time)
    elif os.access(meaning_program, os.X_OK):
        meaning_reason = "wordnet-base is not installed"

    table = Table()
    # 1. Plain load.
    if main_list:
        load = gb["PlainLoad/" + MAIN_LIST]["seconds"]
        words = int(gb["PlainLoad/" + MAIN_LIST]["words"])
        table.add("1", "Plain load, %s list (%d words)" % (MAIN_LIST, words), ms(load),
                  "pipeline tr|tr|sort -u %s" % ms(pipe[0]), load / pipe[0], ("<=", 0.35),
                  "the pipeline took %s of processor time over its three processes "
                  "(sort may use several threads)" % ms(pipe[1]))
        baseline = gb["SetBaseline/" + MAIN_LIST]["seconds"]
        table.add("1b", "Plain load, %s list" % MAIN_LIST, ms(load),
                  "std::set<std::string> %s" % ms(baseline), load / baseline)
        load_s = gb["PlainLoad/shuffled"]["seconds"]
        table.add("1c", "Plain load, %s lines shuffled" % MAIN_LIST, ms(load_s),
                  "pipeline, same file %s" % ms(pipe_shuffled[0]), load_s / pipe_shuffled[0])
    else:
        table.na("1", "Plain load", "no insane list", ("<=", 0.35))
    # 2. Packed load.
    if main_list:
        packed = gb["PackedLoad/" + MAIN_LIST]["seconds"]
        raw = gb["RawReadPacked/" + MAIN_LIST]["seconds"]
        table.add("2", "Packed load, %s list" % MAIN_LIST, ms(packed),
                  "raw read of the file %s" % ms(raw), packed / raw, ("<=", 10))
    else:
        table.na("2", "Packed load", "no insane list", ("<=", 10))
    # 3. Memory.
    for entry in lists:
        m = memory[entry["name"]]
        basis = m["file_bytes"] - m["line_end_bytes"]
        table.add("3", "Memory held, %s list" % entry["name"], mb(m["memory_used"]),
                  "packed file less line ends %s" % mb(basis), m["memory_used"] / basis,
                  ("<=", 1.10))
    if plain_memory:
        held = plain_memory["memory_used"]
        peak = plain_memory["heap_peak_load"] - plain_memory["heap_live_before"]
        rss = (plain_memory["maxrss_kib_after"] - plain_memory["maxrss_kib_before"]) * 1024
        table.add("3b", "Peak heap, plain load of %s" % MAIN_LIST, mb(peak),
                  "bytes held after %s" % mb(held), peak / held, None,
                  "the temporary list is the file's text (%s) plus 8 bytes a word found; "
                  "peak resident set grew by %s" % (mb(plain_memory["file_bytes"]), mb(rss)))
        m = memory[MAIN_LIST]
        peak = m["heap_peak_load"] - m["heap_live_before"]
        table.add("3c", "Peak heap, packed load of %s" % MAIN_LIST, mb(peak),
                  "bytes held after %s" % mb(m["memory_used"]), peak / m["memory_used"], None,
                  "the file's bytes (%s) and the entries without line ends"
                  % mb(m["file_bytes"]))
    # 4. Iteration and look-up.
    for entry in lists:
        name = entry["name"]
        walk = gb["NextWord/" + name]
        vector = gb["VectorWalk/" + name]
        # Speed against speed: the target is on the small list, as for Lookup.
        table.add("4", "NextWord over the %s list" % name,
                  "%.1f M words/s" % (walk["items_per_second"] / 1e6),
                  "copying from vector<string> %.0f M/s" % (vector["items_per_second"] / 1e6),
                  walk["items_per_second"] / vector["items_per_second"],
                  (">=", 0.5) if name == "small" else None)
    for entry in lists:
        name = entry["name"]
        look = gb["Lookup/" + name]
        found = gb["SetFind/" + name]
        worst = gb["LookupWorst/" + name]
        per = look["seconds"] / look["probes"]
        table.add("4b", "Lookup, %s list (blocks: mean %d, worst %d)"
                  % (name, look["mean_block"], look["worst_block"]),
                  "%.3g us each" % (per * 1e6),
                  "std::set::find %.3g us" % (found["seconds"] / look["probes"] * 1e6),
                  per / (found["seconds"] / look["probes"]),
                  ("<=", 20) if name == "small" else None,
                  "every tenth word and as many absent ones that extend them by one to "
                  "three letters, %d of %d found; the slowest word (end of the largest "
                  "block) takes %s" % (look["found"], look["probes"], ms(worst["seconds"])))
    for entry in lists:
        name = entry["name"]
        look = gb["LookupLastLetter/" + name]
        found = gb["SetFindLastLetter/" + name]
        per = look["seconds"] / look["probes"]
        table.add("4d", "Lookup, %s list, last letters changed" % name,
                  "%.3g us each" % (per * 1e6),
                  "std::set::find %.3g us" % (found["seconds"] / look["probes"] * 1e6),
                  per / (found["seconds"] / look["probes"]), None,
                  "half held words spread evenly, half those with their last letter "
                  "changed, %d of %d found" % (look["found"], look["probes"]))
    if MAIN_LIST in memory:
        m = memory[MAIN_LIST]
        table.add("4c", "Heap allocations per entry unpacked, NextWord",
                  "%d in %d entries" % (m["walk_allocations"], m["walk_entries"]),
                  "none", m["walk_allocations"] / m["walk_entries"], ("==", 0))
        table.add("4c", "Heap allocations per entry unpacked, Lookup",
                  "%d in %d entries" % (m["lookup_allocations"], m["lookup_entries"]),
                  "none", m["lookup_allocations"] / m["lookup_entries"], ("<=", 0.0001),
                  "allocations come per look-up, not per entry: copies of words over 15 "
                  "letters (%d look-ups)" % m["lookup_probes"])
    # 5. Tricky.
    if tricky:
        guess = tricky["ProcessGuessTricky"]
        filt = tricky["OnePassFilter"]
        table.add("5", "Tricky: one guess by the rules, level 10, %d candidates"
                  % guess["candidates"], ms(guess["seconds"]),
                  "one-pass filter of the same %s" % ms(filt["seconds"]),
                  guess["seconds"] / filt["seconds"], None,
                  "%d candidates left after the guess" % guess["left"])
    else:
        table.na("5", "Tricky: one guess by the rules at level 10", tricky_reason)
    # 8. The computer's guesses: each wait of the player within 100 ms.
    if guesses:
        for name, times in guesses.items():
            table.add("8", "Slowest wait for the computer's guess, %s" % name,
                      "%.1f ms" % times["slowest_ms"], "budget 100 ms", times["slowest_ms"] / 100,
                      ("<=", 1), "median %.3f ms of %d waits in games at every length; the "
                      "slowest at %s; a search bound of %d units of work"
                      % (times["median_ms"], times["waits"], times["slowest_at"],
                         times["budget"]))
    else:
        table.na("8", "Slowest wait for the computer's guess", guess_reason, ("<=", 1))
    # 8b. Wins: within half a point of the best play where it is known, and
    # never below the plain rule; the ratio is the strategy's points less the
    # best play's (or the plain rule's where the search did not finish).
    for rate in rates or []:
        words = rate["words"]
        pct = lambda wins: "n/a" if wins is None else "%.1f%%" % (100.0 * wins / words)
        best, plain = rate["best_wins"], rate["plain_wins"]
        against = best if best is not None else plain
        table.add("8b", "Computer's wins, every %d-letter word of HangmanWords.txt (%d), "
                  "%d mistakes" % (rate["length"], words, rate["mistakes"]),
                  pct(rate["wins"]), "best play %s, plain rule %s" % (pct(best), pct(plain)),
                  100.0 * (rate["wins"] - against) / words,
                  (">=", -0.5) if best is not None else (">=", 0),
                  "best play: %s" % ("%d states, %.0f s" % (rate["best_states"],
                                                            rate["best_seconds"])
                                     if best is not None else "the search did not finish"))
    if guesses and not rates:
        table.na("8b", "Computer's win rates", "no HangmanWords.txt in the build", (">=", -0.5))
    # 6. Start-up.
    if startup:
        table.add("6", "Start-up to window shown, %d words" % startup["words"],
                  ms(startup["game_seconds"]),
                  "Qt window of controls %s" % ms(startup["floor_seconds"][0]),
                  startup["ratio"][0], ("<=", 1.35),
                  "the installed game with no options and a fresh home, median of %d "
                  "ratios, the three programs run in turn" % startup["runs"])
        table.add("6b", "Start-up to window shown", ms(startup["game_seconds"]),
                  "empty Qt window %s" % ms(startup["floor_seconds"][1]), startup["ratio"][1])
    else:
        table.na("6", "Start-up to window shown", startup_reason, ("<=", 1.35))
    if category:
        table.add("6c", "Start-up in the category %s, %d words" % (CATEGORY, category["words"]),
                  ms(category["game_seconds"]),
                  "Qt window of controls %s" % ms(category["floor_seconds"][0]),
                  category["ratio"][0], ("<=", 1.35),
                  "--category %s with Debian's KVTML files and WordNet" % CATEGORY)
    else:
        table.na("6c", "Start-up in a category", category_reason, ("<=", 1.35))

    # 9. A word's meaning, held against a millisecond.
    if meaning:
        for name, figure in (("FirstDefinitionWarm", "Meaning of a word"),
                             ("FirstDefinitionCold", "Meaning of a run's first word")):
            seconds = meaning[name]["seconds"]
            table.add("9", figure, ms(seconds), "a millisecond", seconds / 1e-3, ("<=", 1),
                      "" if name.endswith("Cold") else
                      "WordNet's first definition through its inflection rules, 15 words in "
                      "turn, one a miss; Cold maps the files first")
    else:
        table.na("9", "Meaning of a word", meaning_reason, ("<=", 1))

    # 7. A resize step: held against a frame at 60 Hz, which it must stay well under.
    frame = 1 / 60
    if resize:
        step = resize["ResizeStep"]
        paint = resize["RepaintOnly"]
        table.add("7", "Resize step about 1920 x 1080: layout and paint", ms(step["seconds"]),
                  "a frame at 60 Hz %s" % ms(frame), step["seconds"] / frame, ("<=", 0.5),
                  "the window mid-game at zoom %.3g, its size 8 pixels less or more each step"
                  % step["zoom"])
        table.add("7b", "Resize step about 1920 x 1080", ms(step["seconds"]),
                  "a paint alone, same size %s" % ms(paint["seconds"]),
                  step["seconds"] / paint["seconds"])
    else:
        table.na("7", "Resize step about 1920 x 1080", resize_reason, ("<=", 0.5))

    print()
    table.print()
    table.print_targets(HEADLINE)
    out = args.out or os.path.join(bench_dir, "results.json")
    with open(out, "w") as target:
        json.dump({
            "date": datetime.datetime.now(datetime.timezone.utc).isoformat(timespec="seconds"),
            "machine": {"cores": os.cpu_count(), "system": platform.platform(),
                        "processor": platform.processor()},
            "figures": table.rows,
            "raw": {"bench_dict": gb, "pipeline": pipe, "pipeline_shuffled": pipe_shuffled,
                    "memory": memory, "plain_memory": plain_memory, "tricky": tricky,
                    "guess": guesses, "guess_rates": rates,
                    "startup": startup, "category_startup": category,
                    "meaning": meaning, "resize": resize},
        }, target, indent=1)
    print("written to " + out)


if __name__ == "__main__":
    main()
