#!/usr/bin/env python3
"""Starts the real program as a player would. Usage: program_test.py PATH/TO/lochos"""

import json
import os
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


class Program(unittest.TestCase):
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
            time.sleep(0.05)

    def start_display(self):
        server = self.spawn("Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24",
                            "-fbdir", self.folder, stdout=subprocess.PIPE)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()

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

    def test_draws_takes_a_click_and_saves_when_terminated(self):
        self.start_display()
        profile = self.folder / "synced"
        game = self.spawn(PROGRAM, "--user-dir", self.user_dir, "--services-dir", profile,
                          cwd="/", stderr=subprocess.PIPE)

        def shows_russian_flag():
            white, blue, red = (self.pixel(777, y) for y in (358, 385, 412))
            return min(white) > 200 and blue[2] > 2 * blue[0] and red[0] > 2 * red[2]

        def shows_moon():
            return min(self.pixel(690, 165)) > 190

        self.wait_until("the choice of language", shows_russian_flag)
        self.wait_until("the main menu", lambda: shows_moon() or subprocess.run(
            ["xdotool", "mousemove", "777", "370", "click", "1"], env=self.env).returncode < 0)

        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.communicate(timeout=PATIENCE)[1], "")
        self.assertEqual(game.returncode, 0)
        settings = json.loads((self.user_dir / "prefs/Settings").read_text())
        self.assertEqual(settings["commonSettings"]["language"], 30)
        self.assertTrue((profile / "saved-games/PlayerProgress").exists())


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
