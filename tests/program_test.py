#!/usr/bin/env python3
"""Starts the real program as a player would.

Usage: program_test.py PATH/TO/lochos [TEST...]
LOCHOS_KILLS says how often the game is killed while it saves, and LOCHOS_LOADS how many levels
LevelLoads loads in one run. LOCHOS_DISPLAY, a number, puts the test's display there rather than on
the first free one.
"""

import collections
import contextlib
import copy
import fcntl
import json
import os
import random
import resource
import shutil
import signal
import socket
import stat
import struct
import subprocess
import sys
import tempfile
import threading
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

    def start_display(self, size="1280x720"):
        number = os.environ.get("LOCHOS_DISPLAY")
        server = self.spawn("Xvfb", *([":" + number] if number else []), "-displayfd", "1",
                            "-noreset", "-screen", "0", size + "x24", "-fbdir", self.folder,
                            stdout=subprocess.PIPE)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()
        return server

    def pixel(self, x, y):
        """Red, green and blue, from the window dump in which the display keeps its picture."""
        with open(self.folder / "Xvfb_screen0", "rb") as dump:
            header = struct.unpack(">25I", dump.read(100))
            header_size, row_size, colours = header[0], header[12], header[19]
            dump.seek(header_size + colours * 12 + y * row_size + x * 4)
            return tuple(reversed(dump.read(3)))


class Program(ProgramCase):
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

    def test_saves_and_quits_when_the_display_is_lost(self):
        server = self.start_display()
        profile = self.folder / "synced"
        game = self.reach_main_menu(PROGRAM, "--services-dir", profile)
        # Only the quit can bring them back.
        for record in self.user_dir.glob("prefs/*"):
            record.unlink()
        server.terminate()
        errors = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 0, errors)
        self.assertEqual(len(errors.splitlines()), 1, errors)
        self.assertIn("display was lost", errors)
        settings = json.loads((self.user_dir / "prefs/Settings").read_text())
        self.assertEqual(settings["commonSettings"]["language"], 30)
        self.assertTrue((self.user_dir / "prefs/PlayerProgress").exists())

    def test_window_fits_a_small_screen(self):
        """A window of 1280 by 720 would stand out past both sides of a screen of 1024 by 768."""
        self.start_display("1024x768")
        self.spawn(PROGRAM, "--user-dir", self.user_dir)
        found = []

        def window_shown():
            result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Lochos$",
                                     "getwindowgeometry", "--shell"],
                                    env=self.env, capture_output=True, text=True)
            found[:] = [dict(line.split("=") for line in result.stdout.split())]
            return result.returncode == 0 and "WIDTH" in found[0]

        self.wait_until("the window", window_shown)
        x, y, width, height = (int(found[0][key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
        self.assertGreaterEqual(min(x, y), 0)
        self.assertLessEqual(x + width, 1024)
        self.assertLessEqual(y + height, 768)
        self.assertGreater(width, 900)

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


Run = collections.namedtuple("Run", "process log reader")


class Saves(ProgramCase):
    """Before each mishap the stored progress gets a silver amount of its own, and loses the mark
    that the language was asked for. The game sets that mark as it starts, so the amount tells the
    previous save from older ones, and the mark tells the last save from the previous."""

    OPTIONS = ("--offline",)
    RECORD = "prefs/PlayerProgress"
    CHANGES_IN_A_QUIT = 15
    CHANGES_IN_A_SCENE_CHANGE = 11

    def setUp(self):
        super().setUp()
        self.start_display()
        self.quit(self.start())

    def start(self, *wrapper):
        """Returns once the game has loaded its records. The log is read through a pipe, which no
        limit on files touches, and on to the end, so that a game that talks much never waits."""
        process = self.spawn(*wrapper, PROGRAM, "--verbose", "--user-dir", self.user_dir,
                             *self.OPTIONS, stderr=subprocess.PIPE, restore_signals=False)
        loaded = threading.Event()

        def read():
            with process.stderr:
                for line in process.stderr:
                    run.log.append(line)
                    if line.startswith("------------Settings saved data was read"):
                        loaded.set()
            loaded.set()

        run = Run(process, [], threading.Thread(target=read, daemon=True))
        run.reader.start()
        if not loaded.wait(PATIENCE):
            self.fail("the game did not load:\n" + "".join(run.log))
        if run.process.poll() is not None and not any(
                line.startswith("------------Settings saved data was read") for line in run.log):
            run.reader.join()
            self.fail("the game ended before it had loaded:\n" + "".join(run.log))
        return run

    def finish(self, run):
        run.process.wait(PATIENCE)
        run.reader.join(PATIENCE)

    def quit(self, run):
        run.process.terminate()
        self.finish(run)
        self.assertEqual(run.process.returncode, 0, run.log)

    def plant(self, silver, asked=False, settled=False):
        """Returns the stored progress as it was. A settled player has been offered the training
        and has read the market's help, so no question stands in the way from scene to scene."""
        path = self.user_dir / self.RECORD
        *header, text = path.read_text().split("\n")
        progress = json.loads(text)
        stored = copy.deepcopy(progress)
        progress["score"]["silver"]["value"] = silver
        flags = progress["flags"]
        flags["isDefaultLanguageNotSelected"] = {"flag": asked, "isOlreadySet": asked}
        if settled:
            for name in ("isTrainingStartedAtLeastOnce", "isTutorialCompleted"):
                flags[name] = {"flag": False, "isOlreadySet": True}
            flags["marketHelp"] = dict.fromkeys(flags["marketHelp"], False)
        text = json.dumps(progress)
        # A saved game planted so is the newest, as one that the game had just stored would be.
        now = {"bytes": len(text), "modifiedMs": int(time.time() * 1000)}
        header = [json.dumps(json.loads(line) | now) for line in header]
        path.write_text("\n".join([*header, text]))
        return stored

    def loaded(self, run):
        text = next(line for line in run.log if '{"flags"' in line)
        return json.loads(text[text.index("{"):])

    def loads_last(self, run, silver):
        """Whether the run loaded the last save. Fails unless that or the previous one."""
        progress = self.loaded(run)
        self.assertEqual(progress["score"]["silver"]["value"], silver)
        return progress["flags"]["isDefaultLanguageNotSelected"]["flag"]

    def next_start_loads_last(self, silver, squad=False):
        """With `squad`, the progress must also hold soldiers to play on with."""
        run = self.start()
        run.process.kill()
        self.finish(run)
        self.assertEqual([line for line in run.log if line.startswith(("error", "warning"))], [])
        if squad:
            held = self.loaded(run)["squad"]
            self.assertFalse(held["isEmpty"], held)
            self.assertGreater(held["count"], 0, held)
            self.assertEqual(len(held["health"]), held["count"], held)
            self.assertGreater(min(held["health"]), 0, held)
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

    def halts(self, process, seconds):
        """Whether the process stops or ends within so many seconds."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if os.waitid(os.P_PID, process.pid,
                         os.WSTOPPED | os.WEXITED | os.WNOWAIT | os.WNOHANG):
                return True
            time.sleep(0.001)
        return False

    def kill_at_change(self, run, act, changes, delay):
        """Kills the game so long after that many changes to its saves, which `act` sets off. A
        scene change saves and plays on, so the changes may be fewer than asked."""
        with self.halting_at_changes(run.process):
            act()
            for change in range(changes):
                run.process.send_signal(signal.SIGCONT)
                # The first waits for the fade before the scene change, the others for the disk.
                if not self.halts(run.process, 2 if change else 10):
                    break
        if delay:
            run.process.send_signal(signal.SIGCONT)
            time.sleep(delay)
        run.process.kill()
        self.finish(run)
        self.assertEqual(run.process.returncode, -signal.SIGKILL, run.log)

    def looks(self, x, y, colour):
        return all(abs(mine - theirs) < 40 for mine, theirs in zip(self.pixel(x, y), colour))

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.env,
                       check=True)

    def settled(self, run):
        """Whether every save of the progress that the game began has been answered."""
        log = list(run.log)
        return sum(line.startswith("------------PlayerProgress data saving") for line in log) == \
            sum(line.startswith("------------PlayerProgress data saved:") for line in log)

    def notice_button(self):
        """Where the button is of a box that stands over the main menu, such as the one that tells
        which copy of the progress a start went on from; None when the moon shines unshaded."""
        if min(self.pixel(690, 165)) > 190:
            return None
        return next(((560, y) for y in range(300, 700, 4)
                     if self.looks(560, y, (206, 112, 53))), None)

    def round_of_scenes(self):
        """What a player does from the main menu to a battle and back, as in each step the look
        of the screen that can take it, what it is, and where to if it changes the scene."""
        def start_or_go_on():  # Go on stands above New game once there is a squad.
            red, _, blue = self.pixel(100, 320)
            self.click(255, 320 if red > 140 and red > 1.5 * blue else 352)

        def main_menu():
            # A player reads what a start says of the saves, and closes it.
            if button := self.notice_button():
                self.click(*button)
                return False
            return min(self.pixel(690, 165)) > 190

        return [
            ("the main menu", main_menu, start_or_go_on, "to the market"),
            ("the market", lambda: self.looks(1060, 86, (226, 191, 113)),
             lambda: self.click(1130, 86), "to battle"),
            ("the battle", lambda: self.looks(1204, 620, (114, 69, 41))
             and self.looks(198, 37, (99, 59, 35)),
             lambda: subprocess.run(["xdotool", "key", "Escape"], env=self.env, check=True),
             None),
            ("its pause menu", lambda: self.looks(37, 37, (218, 125, 66))
             and self.looks(640, 540, (75, 55, 30)), lambda: self.click(640, 515), None),
            ("the question whether to leave", lambda: self.looks(470, 438, (205, 111, 53)),
             lambda: self.click(522, 438), "back to the main menu"),
        ]

    def test_killed_at_scene_changes(self):
        """As test_killed, but the kill comes while the game saves on its way from the main menu
        to the market, from the market to a battle, or from the battle back to the main menu.
        The stored progress gets its mark taken away just before, while the game stands."""
        dice = random.Random(2)
        seen = collections.Counter()
        steps = self.round_of_scenes()
        silver = 1000
        while seen["kills"] < int(os.environ.get("LOCHOS_KILLS", 2)):
            silver += 1
            self.plant(silver, asked=True, settled=True)
            run = self.start()
            target = dice.choice([i for i, step in enumerate(steps) if step[3]])
            for what, ready, act, _ in steps[:target]:
                self.wait_until(what, ready)
                time.sleep(0.3)
                act()
            what, ready, act, where = steps[target]
            self.wait_until(what, lambda: ready() and self.settled(run))
            time.sleep(0.3)
            before = self.plant(silver)
            mark = len(run.log)
            changes = dice.randint(1, self.CHANGES_IN_A_SCENE_CHANGE)
            delay = dice.choice([0, dice.expovariate(1 / 0.002)])
            self.kill_at_change(run, act, changes, delay)
            after = run.log[mark:]
            if "------------PlayerProgress data saving...\n" not in after:
                seen["missed"] += 1
                self.assertLessEqual(seen["missed"], 5 + seen["kills"] // 10,
                                     "the clicks do not reach the game")
                continue
            self.assertEqual([line for line in run.log if line.startswith("error")], [])
            seen["kills"] += 1
            seen[f"killed on the way {where}"] += 1
            seen["left a save half made"] += any(self.user_dir.glob("**/[PS]*.tmp"))
            last = self.next_start_loads_last(silver, squad=not before["squad"]["isEmpty"])
            seen["the last save loaded" if last else "the previous save loaded"] += 1
            if "------------PlayerProgress data saved: True\n" in after:
                self.assertTrue(last, "a save that was reported done is lost")
        print(f"\n{type(self).__name__}: {dict(seen)}", file=sys.stderr)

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

    def second_copy(self, display=True):
        """Runs another copy on the same folder, and closes the box in which it tells why it
        goes, as a player would. Returns its exit code and the lines it printed."""
        env = self.env if display else {k: v for k, v in self.env.items() if k != "DISPLAY"}
        second = subprocess.Popen([PROGRAM, "--user-dir", self.user_dir, *self.OPTIONS], env=env,
                                  stderr=subprocess.PIPE, text=True)
        self.addCleanup(second.kill)
        if display:
            box = []

            def shows_box():
                tree = subprocess.run(["xwininfo", "-root", "-tree"], env=self.env,
                                      capture_output=True, text=True).stdout
                for line in tree.splitlines():
                    if '"Lochos"' in line and "1280x720" not in line:
                        size, x, y = line.split()[-2].replace("+", " ").split()
                        width, height = map(int, size.split("x"))
                        box[:] = [int(x) + width // 2, int(y) + height - 25]
                        return second.poll() is None
                return False

            self.wait_until("the box that tells the player", shows_box)
            # A box that has only just been mapped may miss a click, the more so on a busy
            # machine: press its button until it goes.
            for _ in range(20):
                self.click(*box)
                try:
                    second.wait(timeout=1)
                    break
                except subprocess.TimeoutExpired:
                    pass
        stderr = second.communicate(timeout=20)[1]
        return second.returncode, stderr.splitlines()

    def test_a_second_copy_on_the_same_folder_goes_and_touches_nothing(self):
        def files():
            return {path: (path.stat().st_mtime_ns, path.read_bytes())
                    for path in self.user_dir.glob("**/*") if path.is_file()}

        run = self.start()
        self.wait_until("the main menu",
                        lambda: min(self.pixel(690, 165)) > 190 and self.settled(run))
        time.sleep(0.5)
        before = files()
        code, lines = self.second_copy()
        self.assertGreater(code, 0)
        self.assertEqual(lines,
                         [f"lochos: another copy of the game is already using {self.user_dir}"])
        self.assertEqual(files(), before)
        self.quit(run)

    def test_a_lock_that_is_a_link_keeps_a_second_copy_out_all_the_same(self):
        elsewhere = self.folder / "elsewhere"
        elsewhere.write_text("not the game's")
        lock = self.user_dir / "lock"
        lock.unlink()
        lock.symlink_to(elsewhere)
        run = self.start()
        for display in (False, True):
            started = time.monotonic()
            code, lines = self.second_copy(display)
            self.assertGreater(code, 0)
            self.assertEqual(lines,
                             [f"lochos: another copy of the game is already using {self.user_dir}"])
            self.assertLess(time.monotonic() - started, 20)
        self.quit(run)
        self.assertEqual(elsewhere.read_text(), "not the game's")
        self.assertFalse(lock.is_symlink())

    def test_a_folder_in_the_place_of_the_progress_goes_aside_and_the_game_saves(self):
        self.plant(77)
        progress = self.user_dir / Saves.RECORD
        progress.unlink()
        (progress / "photos").mkdir(parents=True)
        (progress / "photos/summer.jpg").write_text("the player's own")
        run = self.start()
        self.quit(run)
        self.assertEqual([line for line in run.log if "not saved" in line], [])
        self.assertEqual((self.user_dir / (Saves.RECORD + ".unreadable.1/photos/summer.jpg"))
                         .read_text(), "the player's own")
        self.assertTrue(progress.is_file())
        self.assertEqual(list(self.user_dir.glob("**/*.tmp")), [])

    def test_full_disk_in_russian(self):
        self.plant(77)
        settings = self.user_dir / "prefs/Settings"
        chosen = json.loads(settings.read_text())
        chosen["commonSettings"]["language"] = 30
        settings.write_text(json.dumps(chosen))
        self.env["MESA_SHADER_CACHE_DISABLE"] = "true"
        run = self.start("prlimit", "--fsize=100")
        self.quit(run)
        errors = [line for line in run.log if line.startswith("error:")]
        self.assertIn("error: PlayerProgress не сохранён: на диске нет места.\n", errors)
        self.assertNotIn("File too large", "".join(errors))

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


    def in_russian(self):
        settings = self.user_dir / "prefs/Settings"
        chosen = json.loads(settings.read_text())
        chosen["commonSettings"]["language"] = 30
        settings.write_text(json.dumps(chosen))

    def test_files_far_too_large_are_never_read_and_go_aside(self):
        """Sparse files take no disk, whatever their length."""
        self.plant(77)
        size = 2 << 30
        record = self.user_dir / self.RECORD
        date = self.user_dir / "prefs/PlayerProgress.date"
        for huge in (date, Path(str(record) + ".bak")):
            huge.touch()
            os.truncate(huge, size)
        started = time.monotonic()
        run = self.start()
        self.quit(run)
        self.assertLess(time.monotonic() - started, 8)
        self.assertLess(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss, 1 << 20)
        self.assertFalse(self.loads_last(run, 77))
        for huge in (date, Path(str(record) + ".bak")):
            self.assertEqual(Path(str(huge) + ".unreadable.1").stat().st_size, size, huge)
            self.assertLess(huge.stat().st_size, 1 << 20, huge)
        self.assertTrue(self.next_start_loads_last(77))

        # The record itself: its backup, now the save before, is used.
        os.truncate(record, size)
        run = self.start()
        self.quit(run)
        self.assertIn("is damaged", "".join(line for line in run.log if line.startswith("error")))
        self.assertEqual(Path(str(record) + ".unreadable.1").stat().st_size, size)
        self.assertLess(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss, 1 << 20)
        self.assertEqual(self.loaded(run)["score"]["silver"]["value"], 77)

    def test_what_is_not_a_file_at_a_record_or_its_backup_goes_aside(self):
        self.plant(77)
        prefs = self.user_dir / "prefs"
        # A start that changes nothing writes nothing, so the backup is laid here.
        good = (prefs / "Settings").read_bytes()
        (prefs / "Settings.bak").write_bytes(good)
        (prefs / "Settings").unlink()
        os.mkfifo(prefs / "Settings")
        (prefs / "PlayerProgress.bak").unlink()
        (prefs / "PlayerProgress.bak/photos").mkdir(parents=True)
        self.quit(self.start())
        self.assertTrue(stat.S_ISFIFO((prefs / "Settings.unreadable.1").lstat().st_mode))
        self.assertEqual((prefs / "Settings.bak").read_bytes(), good)
        self.assertTrue((prefs / "Settings").is_file())
        self.assertTrue((prefs / "PlayerProgress.bak.unreadable.1/photos").is_dir())
        self.assertTrue((prefs / "PlayerProgress.bak").is_file())
        self.assertTrue(self.next_start_loads_last(77))

    def test_a_socket_at_a_record_is_told_in_russian(self):
        self.plant(77)
        self.in_russian()
        prefs = self.user_dir / "prefs"
        (prefs / "PlayerProgress").unlink()
        with socket.socket(socket.AF_UNIX) as held:
            held.bind(str(prefs / "PlayerProgress"))
            run = self.start()
            self.quit(run)
        told = [line for line in run.log if line.startswith("error: PlayerProgress")]
        self.assertEqual(told[:1], ["error: PlayerProgress не прочитан: на его месте лежит не "
                                    "файл. Вместо него взято предыдущее сохранение.\n"])
        self.assertTrue(stat.S_ISSOCK((prefs / "PlayerProgress.unreadable.1").lstat().st_mode))
        self.assertTrue((prefs / "PlayerProgress").is_file())

    def without_locks(self):
        """The game is started as on a disk that takes no locks."""
        library = self.folder / "no-locks.so"
        source = self.folder / "no-locks.c"
        source.write_text("#include <errno.h>\nint flock(int file, int how) "
                          "{ (void)file; (void)how; errno = ENOLCK; return -1; }\n")
        subprocess.run(["cc", "-shared", "-fPIC", "-o", library, source], check=True)
        self.env.update(LD_PRELOAD=str(library),
                        ASAN_OPTIONS=self.env["ASAN_OPTIONS"] + ":verify_asan_link_order=0")

    def test_where_the_disk_takes_no_locks_a_lock_file_keeps_other_copies_out(self):
        self.plant(77)
        self.without_locks()
        owner = self.user_dir / "lock.owner"
        # Without a display the game goes as soon as it has taken the folder, and lets it go.
        _, lines = self.second_copy(display=False)
        self.assertEqual([line for line in lines if "lock" in line], [])
        self.assertFalse(owner.exists())
        run = self.start()
        host, pid, _ = owner.read_text().split("\n", 2)
        self.assertEqual((host, int(pid)), (socket.gethostname(), run.process.pid))
        code, lines = self.second_copy(display=False)
        self.assertGreater(code, 0)
        self.assertEqual(lines,
                         [f"lochos: another copy of the game is already using {self.user_dir}"])
        run.process.kill()
        self.finish(run)
        self.assertTrue(owner.exists())
        # The next start takes over the lock of a copy that is gone.
        self.quit(self.start())
        self.assertFalse(owner.exists())

        # A copy on another computer may still run: the player is told where.
        owner.write_text("another-computer\n4242\nx\n")
        code, lines = self.second_copy(display=False)
        self.assertGreater(code, 0)
        self.assertEqual(lines, [f"lochos: a copy of the game on another-computer (process 4242) "
                                 f"holds {self.user_dir}. Remove {owner} if no copy of the game "
                                 "is running there"])
        self.assertEqual(owner.read_text(), "another-computer\n4242\nx\n")


class SavesSignedIn(Saves):
    OPTIONS = ()
    RECORD = "services/saved-games/PlayerProgress"
    CHANGES_IN_A_QUIT = 20
    CHANGES_IN_A_SCENE_CHANGE = 6

    def test_what_else_lies_among_the_saved_games_signs_no_one_out(self):
        self.plant(77)
        games = self.user_dir / "services/saved-games"
        (games / "loop").symlink_to("loop")
        (games / "gone").symlink_to(games / "nowhere")
        (games / "photos").mkdir()
        (games / "notes.txt").write_text("the player's own")
        (games / "PlayerProgress (conflicted copy)").write_text("{}")
        (games / "PlayerProgress (conflicted copy)").chmod(0)
        os.mkfifo(games / "pipe")
        # Root reads any file: only without that right is the file unreadable.
        as_anyone = ("setpriv", "--bounding-set=-dac_override") if os.geteuid() == 0 else ()
        run = self.start(*as_anyone)
        self.quit(run)
        self.assertEqual([line for line in run.log if line.startswith("error")], [])
        self.assertFalse(self.loads_last(run, 77))
        self.assertTrue(self.next_start_loads_last(77))
        self.assertEqual((games / "notes.txt").read_text(), "the player's own")
        self.assertTrue((games / "loop").is_symlink())


class StartUpCopies(ProgramCase):
    """Which of the profile's progress and this device's a signed-in start goes on from, when
    something other than play has touched one of them."""

    start = Saves.start
    finish = Saves.finish
    quit = Saves.quit
    looks = Saves.looks
    click = Saves.click
    notice_button = Saves.notice_button
    DEVICE = "prefs/PlayerProgress"

    def setUp(self):
        super().setUp()
        self.start_display()
        self.profile = self.folder / "profile/saved-games/PlayerProgress"
        self.OPTIONS = ("--services-dir", str(self.folder / "profile"))
        self.quit(self.start())

    @staticmethod
    def silver(path):
        return json.loads(path.read_text().split("\n")[-1])["score"]["silver"]["value"]

    def plant(self, path, silver, asked=True, modified_ms=None):
        """A saved game gets a header that dates it now, as a commit of the game's would."""
        *header, text = path.read_text().split("\n")
        progress = json.loads(text)
        progress["score"]["silver"]["value"] = silver
        progress["flags"]["isDefaultLanguageNotSelected"] = {"flag": asked, "isOlreadySet": asked}
        text = json.dumps(progress)
        now = {"bytes": len(text), "modifiedMs": modified_ms or int(time.time() * 1000)}
        header = [json.dumps(json.loads(line) | now) for line in header]
        path.write_text("\n".join([*header, text]))

    def test_a_first_start_killed_at_its_first_write_keeps_the_profiles_campaign(self):
        self.plant(self.profile, 450)
        self.user_dir = self.folder / "another"
        first = self.spawn(PROGRAM, "--user-dir", self.user_dir, *self.OPTIONS)
        self.wait_until("the first write", (self.user_dir / self.DEVICE).exists)
        first.kill()
        first.wait()
        self.quit(self.start())
        self.assertEqual(self.silver(self.profile), 450)
        self.assertEqual(self.silver(self.user_dir / self.DEVICE), 450)

    def test_a_file_touched_into_the_future_decides_nothing(self):
        self.plant(self.profile, 540)
        self.quit(self.start())
        year_2030 = 1893456000
        os.utime(self.user_dir / self.DEVICE, (year_2030, year_2030))
        self.plant(self.profile, 450)
        self.quit(self.start())
        self.assertEqual(self.silver(self.profile), 450)
        self.assertEqual(self.silver(self.user_dir / self.DEVICE), 450)

    def test_a_profile_saved_from_the_future_keeps_both_copies_until_the_player_plays_on(self):
        self.plant(self.profile, 540)
        self.plant(self.user_dir / self.DEVICE, 600, asked=False)
        self.OPTIONS += ("--offline",)
        self.quit(self.start())
        self.OPTIONS = self.OPTIONS[:-1]
        self.assertEqual(self.silver(self.user_dir / self.DEVICE), 600)
        # Another device's clock was ahead when it saved.
        self.plant(self.profile, 540, modified_ms=1893456000000)
        run = self.start()
        self.quit(run)
        self.assertEqual(self.silver(self.user_dir / self.DEVICE), 600)
        self.assertEqual(self.silver(self.profile), 540)
        self.assertIn("------------PlayerProgress copy used: the cloud's, the two cannot be ordered\n",
                      run.log)


    def play_offline(self, silver):
        """Play on this device alone, which the game saves and dates as its own."""
        self.plant(self.user_dir / self.DEVICE, silver, asked=False)
        self.OPTIONS += ("--offline",)
        self.quit(self.start())
        self.OPTIONS = self.OPTIONS[:-1]

    def kept(self):
        """The silver of each copy that the game kept aside, newest first."""
        copies = sorted((self.user_dir / "prefs/kept").glob("PlayerProgress.*"), reverse=True)
        return [self.silver(path) for path in copies]

    def test_play_saved_by_the_version_before_dates_wins_at_the_upgrade_as_it_did(self):
        hour_ago = int(time.time() * 1000) - 3_600_000
        self.plant(self.profile, 450, modified_ms=hour_ago)
        # As the version before left the folder: records and their backups, and no dates.
        prefs = self.user_dir / "prefs"
        for date in prefs.glob("*.date*"):
            date.unlink()
        device = self.user_dir / self.DEVICE
        self.plant(device, 580)
        shutil.copy(device, prefs / "PlayerProgress.bak")
        self.plant(device, 600)
        run = self.start()
        self.quit(run)
        self.assertIn("------------PlayerProgress copy used: this device's\n", run.log)
        self.assertEqual(self.silver(self.profile), 600)
        self.assertEqual(self.silver(device), 600)
        self.assertEqual(self.kept(), [450])

    def test_the_copy_that_a_start_does_not_take_is_kept(self):
        def profile_from_the_future():
            self.play_offline(600)
            self.plant(self.profile, 450, modified_ms=1893456000000)

        def purchase_then_killed_then_offline():
            self.play_offline(600)
            self.plant(self.profile, 450, modified_ms=int(time.time() * 1000) - 60_000)
            self.play_offline(610)

        def device_clock_behind():
            self.play_offline(600)
            self.plant(self.profile, 450)
            date = json.loads((self.user_dir / "prefs/PlayerProgress.date").read_text())
            (self.user_dir / "prefs/PlayerProgress.date").write_text(
                json.dumps(date | {"savedMs": 1}))

        for mishap, used, other in ((profile_from_the_future, "the cloud's, the two cannot be "
                                     "ordered", 600),
                                    (purchase_then_killed_then_offline, "this device's", 450),
                                    (device_clock_behind, "the cloud's", 600)):
            with self.subTest(mishap.__name__):
                shutil.rmtree(self.user_dir)
                shutil.rmtree(self.profile.parent.parent)
                self.quit(self.start())
                mishap()
                run = self.start()
                self.quit(run)
                self.assertIn(f"------------PlayerProgress copy used: {used}\n", run.log)
                self.assertEqual(self.kept(), [other])
                kept = next((self.user_dir / "prefs/kept").glob("PlayerProgress.*"))
                self.assertIn(f"------------PlayerProgress copy kept in {kept}\n", run.log)
                # The next saves and their backups leave it where it is.
                for silver in (700, 701):
                    self.play_offline(silver)
                self.assertEqual(self.kept(), [other])

    def test_which_copy_was_used_stays_on_the_screen_until_the_player_has_read_it(self):
        self.play_offline(600)
        self.plant(self.profile, 450, modified_ms=1893456000000)
        run = self.start()
        # Some seconds in the main menu: the toast that told it once was gone after three.
        time.sleep(10)
        button = self.notice_button()
        self.assertTrue(button, "the notice is gone unread")
        self.click(*button)
        self.wait_until("the main menu", lambda: min(self.pixel(690, 165)) > 190)
        self.quit(run)

    def test_a_start_on_another_machine_that_does_nothing_leaves_the_profile_as_old_as_it_was(self):
        self.plant(self.profile, 450, asked=False)
        self.quit(self.start())
        self.play_offline(600)
        # Machine B shares the profile's folder, starts, and quits.
        machine_a, self.user_dir = self.user_dir, self.folder / "machine-b"
        header = self.profile.read_text().split("\n")[0]
        self.quit(self.start())
        self.assertEqual(self.profile.read_text().split("\n")[0], header)
        self.user_dir = machine_a
        run = self.start()
        self.quit(run)
        self.assertIn("------------PlayerProgress copy used: this device's\n", run.log)
        self.assertEqual(self.silver(self.profile), 600)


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
