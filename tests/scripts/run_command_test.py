"""scripts/run over an existing build: two runs side by side each in a folder
of their own with their own server and pictures; pictures named by full path
and resolved against the caller's folder; a picture that is not written is an
error; a tour's back key stays in the game; bench/start-time ends its run when its
output is closed."""
import argparse
import os
import subprocess
import sys
import tempfile
import unittest

ARGS = None


class RunCommand(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        # The run command's build folder: the programs of the given build, runs of its own.
        self.build = os.path.join(self.tmp.name, "build")
        os.mkdir(self.build)
        for part in ("app", "server", "tools"):
            os.symlink(os.path.join(ARGS.build, part), os.path.join(self.build, part))
        self.here = os.path.join(self.tmp.name, "here")
        os.mkdir(self.here)

    def start(self, *args):
        env = dict(os.environ, VELMORA_RUN_BUILD=self.build, VELMORA_NO_BROWSER="1")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "VELMORA_ALERT_ANSWERS"):
            env.pop(name, None)
        return subprocess.Popen([os.path.join(ARGS.root, "scripts", "run")] + list(args), cwd=self.here, env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def finish(self, process):
        out = process.communicate(timeout=300)[0]
        return process.returncode, out

    def folder(self, out):
        lines = [line for line in out.splitlines() if line.startswith("run: folder ")]
        self.assertEqual(len(lines), 1, out)
        return lines[0][len("run: folder "):]

    def test_two_runs_side_by_side_keep_their_own_folders_servers_and_pictures(self):
        runs = [self.start("--headless", "--frames", "200", "--screenshot", name) for name in ("a.png", "b.png")]
        results = [self.finish(run) for run in runs]
        folders = []
        for (status, out), name in zip(results, ("a.png", "b.png")):
            self.assertEqual(status, 0, out[-3000:])
            shot = os.path.join(self.here, name)
            self.assertTrue(os.path.isfile(shot), out[-3000:])
            self.assertIn("-> " + shot, out)
            folder = self.folder(out)
            folders.append(folder)
            self.assertEqual(sorted(os.listdir(os.path.join(folder, "screens")))[:2], ["01-update.png", "02-game.png"])
            with open(os.path.join(folder, "server.log")) as f:
                server = f.read()
            # Each client asked its own server, once.
            self.assertEqual(server.count("web: GET /kver"), 1, server)
            self.assertNotIn("code 115", server)
        self.assertNotEqual(folders[0], folders[1])

    def test_a_screenshot_past_the_end_of_the_run_is_an_error(self):
        status, out = self.finish(self.start("--headless", "--until-handover", "--frames", "100000", "--screenshot",
                                             "late.png"))
        self.assertEqual(status, 1, out[-3000:])
        self.assertIn("before frame 100000: " + os.path.join(self.here, "late.png") + " not written", out)
        self.assertFalse(os.path.exists(os.path.join(self.here, "late.png")))

    def test_a_picture_that_cannot_be_written_is_an_error(self):
        # The screens are written beside the frames: a folder in the place of the first one fails there.
        os.makedirs(os.path.join(self.here, "taken", "01-update.png"))
        for args in (("--frames", "3", "--screenshot", "missing/folder/x.png"),
                     ("--frames", "3", "--screens", "/proc/velmora-screens"),
                     ("--frames", "60", "--screens", "taken")):
            status, out = self.finish(self.start("--headless", *args))
            self.assertEqual(status, 1, out[-3000:])
            self.assertTrue("cannot write" in out or "cannot make" in out, out[-3000:])

    def test_a_tour_answers_its_back_keys_exit_question_with_stay(self):
        # Without VELMORA_ALERT_ANSWERS set: a standing retry would leave at the question.
        status, out = self.finish(self.start("--headless", "--visit", "backkey,vip"))
        self.assertEqual(status, 0, out[-3000:])
        self.assertIn("screen \"vip\"", out)

    def test_the_start_time_bench_ends_its_run_when_its_output_is_closed(self):
        # Piped into head, say: the run's server and client must not stay behind.
        env = dict(os.environ, VELMORA_RUN_BUILD=self.build)
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        bench = subprocess.Popen([os.path.join(ARGS.root, "bench", "start-time")], cwd=self.here, env=env,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            self.assertIn("build checked", bench.stdout.readline())
            bench.stdout.close()
            bench.wait(timeout=60)
        finally:
            left = subprocess.run(["pgrep", "-f", self.build], capture_output=True, text=True).stdout.split()
            for pid in left:
                subprocess.run(["kill", pid])
            bench.kill()
            bench.wait()
        self.assertEqual(left, [])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--build", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
