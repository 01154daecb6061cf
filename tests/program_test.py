#!/usr/bin/env python3
"""Starts the real program as a player would.

Usage: program_test.py PATH/TO/lochos [TEST...]
LOCHOS_KILLS says how often the game is killed while it saves, and LOCHOS_LOADS how many levels
LevelLoads loads in one run.
"""

import collections
import contextlib
import fcntl
import json
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = None
PATIENCE = 90


class ProgramCase(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.user_dir = self.folder / "user"
        self.env = {name: value for name, value in os.environ.items()
                    if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        # The graphics driver keeps memory to the end, which is no leak of the game's.
        self.env.update(SDL_AUDIODRIVER="dummy", XDG_RUNTIME_DIR=str(self.folder),
                        ASAN_OPTIONS="detect_leaks=0")

    def spawn(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, text=True, **options))
        self.addCleanup(process.wait)
        self.addCleanup(process.terminate if command[0] == "Xvfb" else process.kill)
        return process

    def wait_until(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            time.sleep(0.02)

    def start_display(self):
        server = self.spawn("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24",
                            "-fbdir", self.folder, stdout=subprocess.PIPE)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()


class Program(ProgramCase):
    def pixel(self, x, y):
        """Red, green and blue, from the window dump in which the display keeps its picture."""
        with open(self.folder / "Xvfb_screen0", "rb") as dump:
            header = struct.unpack(">25I", dump.read(100))
            header_size, row_size, colours = header[0], header[12], header[19]
            dump.seek(header_size + colours * 12 + y * row_size + x * 4)
            return tuple(reversed(dump.read(3)))

    def assert_refuses(self, program, arguments, message):
        result = subprocess.run([program, "--user-dir", self.user_dir, *arguments], env=self.env,
                                capture_output=True, text=True, timeout=PATIENCE)
        self.assertGreater(result.returncode, 0)
        self.assertIn(message, result.stderr)
        self.assertLessEqual(len(result.stderr.splitlines()), 2, result.stderr)

    def test_bad_option(self):
        self.assert_refuses(PROGRAM, ["--no-such-option"], "--no-such-option")

    def test_missing_data(self):
        self.assert_refuses(shutil.copy(PROGRAM, self.folder), [], "data is missing")

    def test_no_display(self):
        self.assert_refuses(PROGRAM, [], "display")

    def reach_main_menu(self, program, *options):
        """Starts the game in another folder than its own, and picks Russian."""
        game = self.spawn(program, "--user-dir", self.user_dir, *options, cwd="/",
                          stderr=subprocess.PIPE)
        flag = []

        def shows_russian_flag():
            """Looks down the right half's middle for white over blue over red, 27 pixels each."""
            column = [self.pixel(777, y) for y in range(0, 720, 3)]
            for top in range(len(column) - 18):
                white, blue, red = column[top], column[top + 9], column[top + 18]
                if min(white) > 200 and blue[2] > 2 * blue[0] and red[0] > 2 * red[2]:
                    flag[:] = [3 * top + 27]
                    return True
            return False

        def shows_moon():
            return min(self.pixel(690, 165)) > 190

        self.wait_until("the choice of language", shows_russian_flag)
        self.wait_until("the main menu", lambda: shows_moon() or subprocess.run(
            ["xdotool", "mousemove", "777", str(flag[0]), "click", "1"],
            env=self.env).returncode < 0)
        return game

    def test_draws_takes_a_click_and_saves_when_terminated(self):
        self.start_display()
        profile = self.folder / "synced"
        game = self.reach_main_menu(PROGRAM, "--services-dir", profile)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.communicate(timeout=PATIENCE)[1], "")
        self.assertEqual(game.returncode, 0)
        settings = json.loads((self.user_dir / "prefs/Settings").read_text())
        self.assertEqual(settings["commonSettings"]["language"], 30)
        self.assertTrue((profile / "saved-games/PlayerProgress").exists())

    def test_installed(self):
        prefix = self.folder / "prefix"
        subprocess.run(["cmake", "--install", os.path.dirname(PROGRAM), "--prefix", prefix],
                       check=True, stdout=subprocess.DEVNULL)
        entry = subprocess.run(["desktop-file-validate", prefix / "share/applications/lochos.desktop"],
                               capture_output=True, text=True)
        self.assertEqual((entry.returncode, entry.stdout), (0, ""))
        self.assertTrue((prefix / "share/icons/hicolor/scalable/apps/lochos.svg").is_file())
        self.assertEqual(list(prefix.glob("share/lochos/**/.*")), [])

        self.start_display()
        game = self.reach_main_menu(prefix / "bin/lochos")
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.communicate(timeout=PATIENCE), (None, ""))
        self.assertEqual(game.returncode, 0)


Run = collections.namedtuple("Run", "process log")


class Saves(ProgramCase):
    """Before each mishap the stored progress gets a silver amount of its own, and loses the mark
    that the language was asked for. The game sets that mark as it starts, so the amount tells the
    previous save from older ones, and the mark tells the last save from the previous."""

    OPTIONS = ("--offline",)
    RECORD = "prefs/PlayerProgress"
    CHANGES_IN_A_QUIT = 10

    def setUp(self):
        super().setUp()
        self.start_display()
        self.quit(self.start())

    def start(self, *wrapper):
        """Returns once the game has loaded its records. The log is read through a pipe, which no
        limit on files touches."""
        process = self.spawn(*wrapper, PROGRAM, "--verbose", "--user-dir", self.user_dir,
                             *self.OPTIONS, stderr=subprocess.PIPE, restore_signals=False)
        run = Run(process, [])
        for line in process.stderr:
            run.log.append(line)
            if line.startswith("------------Settings saved data was read"):
                return run
        self.fail("the game ended before it had loaded:\n" + "".join(run.log))

    def finish(self, run):
        run.process.wait(PATIENCE)
        with run.process.stderr as rest:
            run.log.extend(rest)

    def quit(self, run):
        run.process.terminate()
        self.finish(run)
        self.assertEqual(run.process.returncode, 0, run.log)

    def plant(self, silver):
        path = self.user_dir / self.RECORD
        *header, text = path.read_text().split("\n")
        progress = json.loads(text)
        progress["score"]["silver"]["value"] = silver
        progress["flags"]["isDefaultLanguageNotSelected"] = {"flag": False, "isOlreadySet": False}
        text = json.dumps(progress)
        header = [json.dumps(json.loads(line) | {"bytes": len(text)}) for line in header]
        path.write_text("\n".join([*header, text]))

    def loads_last(self, run, silver):
        """Whether the run loaded the last save. Fails unless that or the previous one."""
        text = next(line for line in run.log if '{"flags"' in line)
        progress = json.loads(text[text.index("{"):])
        self.assertEqual(progress["score"]["silver"]["value"], silver)
        return progress["flags"]["isDefaultLanguageNotSelected"]["flag"]

    def next_start_loads_last(self, silver):
        run = self.start()
        run.process.kill()
        self.finish(run)
        self.assertEqual([line for line in run.log if line.startswith(("error", "warning"))], [])
        return self.loads_last(run, silver)

    @contextlib.contextmanager
    def halting_at_changes(self, process):
        """The kernel stops the process each time it makes, fills, renames or removes a save."""
        with contextlib.ExitStack() as watches:
            for record in {Saves.RECORD, self.RECORD}:
                folder = os.open((self.user_dir / record).parent, os.O_RDONLY)
                watches.callback(os.close, folder)
                fcntl.fcntl(folder, fcntl.F_SETSIG, signal.SIGSTOP)
                fcntl.fcntl(folder, fcntl.F_SETOWN, process.pid)
                fcntl.fcntl(folder, fcntl.F_NOTIFY, fcntl.DN_CREATE | fcntl.DN_MODIFY |
                            fcntl.DN_RENAME | fcntl.DN_DELETE | fcntl.DN_MULTISHOT)
            yield

    def kill_while_quitting(self, run, changes, delay):
        """Kills the game so long after that many changes to its saves, unless it has ended."""
        with self.halting_at_changes(run.process):
            run.process.terminate()
            for _ in range(changes):
                run.process.send_signal(signal.SIGCONT)
                if run.process.returncode is None:
                    os.waitid(os.P_PID, run.process.pid, os.WSTOPPED | os.WEXITED | os.WNOWAIT)
        if delay:
            run.process.send_signal(signal.SIGCONT)
            time.sleep(delay)
        run.process.kill()
        self.finish(run)
        self.assertIn(run.process.returncode, (0, -signal.SIGKILL), run.log)
        return run.process.returncode != 0

    def test_killed(self):
        dice = random.Random(1)
        seen = collections.Counter()
        silver = 0
        while seen["kills"] < int(os.environ.get("LOCHOS_KILLS", 2)):
            silver += 1
            self.plant(silver)
            run = self.start()
            changes = dice.randint(1, self.CHANGES_IN_A_QUIT)
            delay = dice.choice([0, dice.expovariate(1 / 0.002)])
            seen["kills"] += self.kill_while_quitting(run, changes, delay)
            seen["left a save half made"] += any(self.user_dir.glob("**/[PS]*.tmp"))
            last = self.next_start_loads_last(silver)
            seen["the last save loaded" if last else "the previous save loaded"] += 1
            if "------------PlayerProgress data saved: True\n" in run.log:
                self.assertTrue(last, "a save that was reported done is lost")
        print(f"\n{type(self).__name__}: {dict(seen)}", file=sys.stderr)

    def assert_survives(self, *wrapper):
        run = self.start(*wrapper)
        self.quit(run)
        self.assertFalse(self.loads_last(run, 77))
        self.assertIn("error: PlayerProgress was not saved", "".join(run.log))
        self.assertEqual(list(self.user_dir.glob("**/*.tmp")), [])
        self.assertFalse(self.next_start_loads_last(77))

    def test_full_disk(self):
        self.plant(77)
        # Each file takes its first bytes and refuses the rest.
        self.env["MESA_SHADER_CACHE_DISABLE"] = "true"
        self.assert_survives("prlimit", "--fsize=100")

    def test_read_only_folder(self):
        self.plant(77)
        subprocess.run(["chmod", "-R", "a-w", self.user_dir], check=True)
        as_anyone = ("setpriv", "--bounding-set=-dac_override") if os.geteuid() == 0 else ()
        self.assert_survives(*as_anyone)


class SavesSignedIn(Saves):
    OPTIONS = ()
    RECORD = "services/saved-games/PlayerProgress"
    CHANGES_IN_A_QUIT = 20


class LevelLoads(ProgramCase):
    """Level after level in one run, in a window of 1280 by 720, by lochos-level-loads beside the
    game. The process stays below its bound while it plays, and once the first round of the
    campaign's levels has been loaded, the heap no longer grows."""

    MOST_MEGABYTES = 400
    # What the heap may gain in the later rounds, from the variety of what the levels hold.
    HEAP_SLACK_MEGABYTES = 4

    def test_memory_levels_off(self):
        self.start_display()
        loads = int(os.environ.get("LOCHOS_LOADS", 10))
        program = Path(PROGRAM).with_name("lochos-level-loads")
        run = subprocess.run([program, f"--loads={loads}", "--seconds=1"], env=self.env,
                             capture_output=True, text=True, timeout=PATIENCE * (loads + 2))
        self.assertEqual(run.returncode, 0, run.stderr)
        steps = [json.loads(line) for line in run.stdout.splitlines()]
        self.assertEqual(len(steps), loads + 1, run.stdout)
        held = [step["megabytes"] for step in steps]
        heap = [step["heap"] for step in steps]
        print(f"\n{type(self).__name__}: megabytes held in each level {held[1:]}, in the heap "
              f"after it {heap[1:]}", file=sys.stderr)
        self.assertLess(max(held), self.MOST_MEGABYTES)
        levels = [step.get("level", 0) for step in steps]
        round_end = next((i - 1 for i in range(2, len(levels)) if levels[i] < levels[i - 1]),
                         loads)
        self.assertLessEqual(max(heap[round_end:]) - heap[round_end], self.HEAP_SLACK_MEGABYTES,
                             f"the heap grows on after load {round_end}: {heap[round_end:]}")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
