"""scripts/run over an existing build: two runs side by side each in a folder
of their own with their own server, database and pictures, and a fresh run
beside them taking nothing from them; a new role kept apart and gone on with
(--my-role); a database kept back after Ctrl-C or a killed server, and one an
older checkout kept taken up; pictures named by full path and resolved against
the caller's folder; a picture that is not written is an error; a tour's back
key stays in the game; bench/start-time ends its run when its output is closed."""
import argparse
import contextlib
import os
import shutil
import signal
import sqlite3
import struct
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
        for part in ("app", "tools"):
            os.symlink(os.path.join(ARGS.build, part), os.path.join(self.build, part))
        # The server's data folder its own, so no database an older checkout kept there is taken up;
        # copied, as the web service serves no link out of its root.
        os.mkdir(os.path.join(self.build, "server"))
        os.symlink(os.path.join(ARGS.build, "server", "velmora-server"),
                   os.path.join(self.build, "server", "velmora-server"))
        data = os.path.join(ARGS.build, "server", "data")
        shutil.copytree(data, os.path.join(self.build, "server", "data"),
                        ignore=lambda folder, names: [n for n in names if folder == data and n.startswith("accounts")])
        self.here = os.path.join(self.tmp.name, "here")
        os.mkdir(self.here)

    def start(self, *args, group=False, answers=None):
        env = dict(os.environ, VELMORA_RUN_BUILD=self.build, VELMORA_NO_BROWSER="1")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "VELMORA_ALERT_ANSWERS"):
            env.pop(name, None)
        if answers is not None:
            env["VELMORA_ALERT_ANSWERS"] = answers
        return subprocess.Popen([os.path.join(ARGS.root, "scripts", "run")] + list(args), cwd=self.here, env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                start_new_session=group)

    def finish(self, process):
        out = process.communicate(timeout=300)[0]
        return process.returncode, out

    def until_line(self, process, prefix):
        """The lines the run wrote up to and with the first starting with prefix."""
        lines = []
        for line in process.stdout:
            lines.append(line)
            if line.startswith(prefix):
                return "".join(lines)
        self.fail("no line \"%s\" before the run ended:\n%s" % (prefix, "".join(lines)[-3000:]))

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

    def test_runs_at_once_each_play_on_a_database_of_their_own_and_a_fresh_one_takes_none(self):
        # Two runs writing all along (dungeon runs); a fresh run starts once both servers hold their databases.
        # A server busy on a loaded machine may miss the client's liveness check: the client reconnects, and
        # every write that failed is in the server's log.
        walks = [self.start("--headless", "--visit", ",".join(["copy,copyinfo,copyrun"] * 3), answers="retry")
                 for _ in range(2)]
        begun = [self.until_line(walk, "run: server on ") for walk in walks]
        fresh = self.finish(self.start("--fresh", "--headless", "--visit", "vip"))
        results = [fresh] + [(status, head + out) for head, (status, out) in zip(begun, map(self.finish, walks))]
        folders = []
        for index, (status, out) in enumerate(results):
            self.assertEqual(status, 0, out[-3000:])
            folder = self.folder(out)
            folders.append(folder)
            with open(os.path.join(folder, "server.log")) as f:
                server = f.read()
            self.assertIn("account database %s/database/accounts.sqlite: %s" %
                          (folder, "0 accounts taken up" if index == 0 else ""), server)
            for failed in ("is undone", "was not kept", "failed"):
                self.assertNotIn(failed, server)
        self.assertEqual(len(set(folders)), 3)
        self.assertEqual(len([name for name in os.listdir(self.build) if name.startswith(".database-")]), 1)
        # What is kept is one run's whole database.
        kept = rows(os.path.join(self.build, "database", "accounts.sqlite"))
        self.assertIn(kept, [rows(os.path.join(folder, "database", "accounts.sqlite")) for folder in folders])

    def test_a_new_role_is_kept_apart_and_my_role_goes_on_with_it_where_it_was(self):
        # A dungeon run's experience and the settings guide played to its end.
        status, out = self.finish(self.start("--new-role", "--headless", "--visit",
                                             "copy,copyinfo,copyrun,guide,guidedialog,guideend"))
        self.assertEqual(status, 0, out[-3000:])
        kept = os.path.join(self.build, "new-role")
        played = rows(os.path.join(kept, "database", "accounts.sqlite"))
        guide = guide_progress(os.path.join(kept, "user"))
        self.assertTrue(guide)
        # The sample account's store and database are not the new role's.
        self.assertFalse(os.path.exists(os.path.join(self.build, "database")))
        self.assertFalse(os.path.exists(os.path.join(self.build, "user")))

        status, out = self.finish(self.start("--my-role", "--headless", "--visit", "copy"))
        self.assertEqual(status, 0, out[-3000:])
        folder = self.folder(out)
        with open(os.path.join(folder, "server.log")) as f:
            server = f.read()
        self.assertIn("login of newcomer", server)
        self.assertNotIn("role creation", server)
        # Level, experience and heroes where they were; no account id taken for a second role.
        again = rows(os.path.join(kept, "database", "accounts.sqlite"))
        self.assertEqual(again["counters"], played["counters"])
        for part in ("account", "heroes"):
            self.assertEqual(again["parts"][("newcomer", part)], played["parts"][("newcomer", part)], part)
        # The guide goes on from its steps: each one ended stays ended.
        went_on = guide_progress(os.path.join(folder, "user"))
        self.assertEqual(went_on.keys(), guide.keys())
        for account, steps in guide.items():
            ended = {step for step, state in steps.items() if state == GUIDE_DEAD}
            self.assertTrue(ended, steps)
            self.assertLessEqual(ended, {step for step, state in went_on[account].items() if state == GUIDE_DEAD})

        # A new role again starts anew: its guide from the beginning, not at the kept role's step.
        status, out = self.finish(self.start("--new-role", "--headless", "--visit", "guide,guidedialog,guideend"))
        self.assertEqual(status, 0, out[-3000:])
        anew = rows(os.path.join(kept, "database", "accounts.sqlite"))
        # Without the dungeon run's experience.
        self.assertNotEqual(anew["parts"][("newcomer", "account")], played["parts"][("newcomer", "account")])

    def test_the_database_an_older_checkout_kept_in_the_data_folder_is_gone_on_from(self):
        old = os.path.join(self.build, "server", "data", "accounts.sqlite")
        with contextlib.closing(sqlite3.connect(old)) as db:
            db.executescript("CREATE TABLE parts (account TEXT NOT NULL, part TEXT NOT NULL, bytes BLOB NOT NULL,"
                             " PRIMARY KEY (account, part));"
                             "CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                             "INSERT INTO counters VALUES ('nextUserId', 400007);")
        status, out = self.finish(self.start("--headless", "--until-handover"))
        self.assertEqual(status, 0, out[-3000:])
        self.assertFalse(os.path.exists(old))
        kept = rows(os.path.join(self.build, "database", "accounts.sqlite"))
        self.assertEqual(kept["counters"]["nextUserId"], 400007)

    def test_a_run_stopped_with_ctrl_c_or_a_killed_server_keeps_its_database_back(self):
        # Ctrl-C stops the whole run; a server killed leaves its journal, which must go with the database.
        for stop in ("ctrl-c", "server killed"):
            with self.subTest(stop=stop):
                for kept in (os.path.join(self.build, "database"), os.path.join(self.build, "user")):
                    if os.path.lexists(kept):
                        os.remove(kept) if os.path.islink(kept) else shutil.rmtree(kept)
                run = self.start("--headless", group=True)
                try:
                    head = self.until_line(run, 'velmora: screen "main"')
                    folder = self.folder(head)
                    if stop == "ctrl-c":
                        os.killpg(run.pid, signal.SIGINT)
                    else:
                        with open(os.path.join(folder, "server.log")) as f:
                            self.assertIn("login of player100001", f.read())
                        server = subprocess.run(["pgrep", "-f", "store %s/database/" % folder], capture_output=True,
                                                text=True).stdout.split()
                        self.assertEqual(len(server), 1, server)
                        os.kill(int(server[0]), signal.SIGKILL)
                    out = head + self.finish(run)[1]
                finally:
                    if run.poll() is None:
                        os.killpg(run.pid, signal.SIGKILL)
                        run.wait()
                # The next run goes on from it: the sample account's state is taken up.
                status, again = self.finish(self.start("--headless", "--visit", "vip"))
                self.assertEqual(status, 0, again[-3000:])
                with open(os.path.join(self.folder(again), "server.log")) as f:
                    self.assertIn("accounts.sqlite: 1 accounts taken up", f.read(), out[-3000:])

    def test_my_role_needs_a_kept_role_and_no_fresh_start(self):
        for args, error in ((["--my-role"], "no role made by --new-role is kept"),
                            (["--my-role", "--fresh"], "choose one"),
                            (["--new-role", "--my-role"], "choose one")):
            status, out = self.finish(self.start("--headless", *args))
            self.assertEqual(status, 2, out)
            self.assertIn(error, out)
            self.assertFalse(os.path.exists(os.path.join(self.build, "runs", "1")), out)

    def test_a_screenshot_past_the_end_of_the_run_is_an_error(self):
        status, out = self.finish(self.start("--headless", "--until-handover", "--frames", "100000", "--screenshot",
                                             "late.png"))
        self.assertEqual(status, 1, out[-3000:])
        self.assertIn("before frame 100000: " + os.path.join(self.here, "late.png") + " not written", out)
        self.assertFalse(os.path.exists(os.path.join(self.here, "late.png")))

    def test_a_picture_that_cannot_be_written_is_an_error(self):
        # The screens are written beside the frames: a folder in the place of the first one fails there
        # (the update screen's, or the game's when the update is over before a frame is drawn).
        for first in ("01-update.png", "01-game.png"):
            os.makedirs(os.path.join(self.here, "taken", first))
        for args in (("--frames", "3", "--screenshot", "missing/folder/x.png"),
                     ("--frames", "3", "--screens", "/proc/velmora-screens"),
                     ("--frames", "120", "--screens", "taken")):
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


def rows(path):
    """The database's accounts' parts and counters."""
    with contextlib.closing(sqlite3.connect("file:%s?mode=ro" % path, uri=True)) as db:
        parts = {(account, part): bytes(data)
                 for account, part, data in db.execute("SELECT account, part, bytes FROM parts")}
        counters = dict(db.execute("SELECT name, value FROM counters"))
    return {"parts": parts, "counters": counters}


GUIDE_DEAD = 2


def guide_progress(user):
    """The newcomer guide's progress below a local store: by account, each guide's state
    (the file: a counter, then id and state of each guide, big-endian 32-bit)."""
    found = {}
    for folder, _, files in os.walk(user):
        if os.path.basename(folder) == "newerGuide":
            for name in files:
                with open(os.path.join(folder, name), "rb") as f:
                    data = f.read()
                values = struct.unpack(">%di" % (len(data) // 4), data)
                found[name] = dict(zip(values[1::2], values[2::2]))
    return found


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--build", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
