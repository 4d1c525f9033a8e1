"""A feature from scripts/new-feature, generated into a scratch copy of the tree, stays in its own
folders and, once built, is part of the game: the tour lists its stop, the sample bundle carries its
table, the local server its answer, and its own test passes."""
import hashlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
NAME, PACKAGE, REQUEST, REPLY = "duel", "duelCmd", "60001", "60002"
# What a new feature may write: its folder, its message package and its tests.
ALLOWED = ("features/%s/" % NAME, "net/Socket/%s/" % PACKAGE, "tests/features/%s/" % NAME)
TARGETS = ["velmora", "velmora-server", "velmora_sample", "velmora_tests_feature_%s" % NAME]


def tracked_files():
    listed = subprocess.run(["git", "-C", ROOT, "ls-files", "-z", "--cached", "--others", "--exclude-standard"], capture_output=True)
    if listed.returncode == 0:
        return [p for p in listed.stdout.decode().split("\0") if p and os.path.isfile(os.path.join(ROOT, p))]
    files = []
    for dirpath, dirnames, filenames in os.walk(ROOT):
        dirnames[:] = [d for d in dirnames if not d.startswith(("build", "."))]
        files += [os.path.relpath(os.path.join(dirpath, f), ROOT) for f in filenames]
    return files


def snapshot(root):
    found = {}
    for dirpath, _, filenames in os.walk(root):
        if os.path.relpath(dirpath, root).split(os.sep)[0] == "build":
            continue
        for name in filenames:
            path = os.path.join(dirpath, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, root).replace(os.sep, "/")] = hashlib.sha1(f.read()).hexdigest()
    return found


class NewFeatureInTheGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="velmora-skeleton-")
        cls.root = os.path.join(cls.tmp.name, "tree")
        for rel in tracked_files():
            target = os.path.join(cls.root, rel)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(os.path.join(ROOT, rel), target)
        cls.before = snapshot(cls.root)
        cls.generated = subprocess.run([sys.executable, os.path.join(cls.root, "scripts", "new-feature"),
                                        NAME, PACKAGE, REQUEST, REPLY], capture_output=True, text=True)
        cls.build = os.path.join(cls.root, "build")
        # The compilers and flags of the build the test runs from (warnings as errors or
        # not), so ccache serves every file the new feature leaves alone.
        compilers = ["-DCMAKE_%s_COMPILER=%s" % (lang, os.environ[var])
                     for lang, var in (("C", "VELMORA_CC"), ("CXX", "VELMORA_CXX")) if os.environ.get(var)]
        configure = subprocess.run(["cmake", "-S", cls.root, "-B", cls.build, "-G", "Ninja",
                                    "-DCMAKE_BUILD_TYPE=Release", "-DVELMORA_TEST_BUILD=ON", "-DVELMORA_BENCH=OFF",
                                    "-DVELMORA_WERROR=" + os.environ.get("VELMORA_WERROR", "OFF"), *compilers],
                                   capture_output=True, text=True)
        cls.built = configure
        if configure.returncode == 0:
            jobs = subprocess.run([os.path.join(ROOT, "scripts", "jobs")], capture_output=True, text=True,
                                  check=True).stdout.strip()
            cls.built = subprocess.run(["cmake", "--build", cls.build, "-j", jobs, "--target", *TARGETS],
                                       capture_output=True, text=True)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def setUp(self):
        self.assertEqual(self.generated.returncode, 0, self.generated.stdout + self.generated.stderr)

    def test_it_writes_only_its_own_folders(self):
        after = snapshot(self.root)
        changed = sorted(p for p in after if self.before.get(p) != after[p])
        removed = sorted(p for p in self.before if p not in after)
        self.assertEqual(removed, [])
        self.assertTrue(changed)
        outside = [p for p in changed if not p.startswith(ALLOWED)]
        self.assertEqual(outside, [], "written outside the feature's folders")

    def test_the_game_lists_its_stop_and_the_bundle_and_server_carry_its_data(self):
        self.assertEqual(self.built.returncode, 0, self.built.stdout[-4000:] + self.built.stderr[-4000:])
        help_text = subprocess.run([os.path.join(self.build, "app", "velmora"), "--help"], capture_output=True,
                                   text=True, timeout=60)
        self.assertEqual(help_text.returncode, 0, help_text.stderr)
        stops = [line for line in help_text.stdout.splitlines() if "home" in line and "copy" in line]
        self.assertTrue(stops and NAME in stops[0].replace(",", " ").split(), help_text.stdout)

        bundle_tables = [f for _, _, files in os.walk(os.path.join(self.build, "app", "app")) for f in files
                         if f == "DuelCfg.xml"]
        self.assertEqual(bundle_tables, ["DuelCfg.xml"])
        data = os.path.join(self.build, "server", "data")
        self.assertTrue(os.path.isfile(os.path.join(data, "game", "answers", NAME + ".json")))

        # The server reads every answer file before it listens: a bad one stops its start.
        port_file = os.path.join(self.tmp.name, "port")
        server = subprocess.Popen([os.path.join(self.build, "server", "velmora-server"), "--data", data,
                                   "--web-port", "0", "--port-file", port_file, "--quiet"],
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            deadline = time.monotonic() + 30
            while not os.path.exists(port_file) and server.poll() is None and time.monotonic() < deadline:
                time.sleep(0.1)
            self.assertTrue(os.path.exists(port_file), "the server did not start")
        finally:
            server.send_signal(signal.SIGTERM)
            output = server.communicate(timeout=30)[0]
        self.assertIsNotNone(server.returncode, output)

    def test_its_own_test_passes(self):
        self.assertEqual(self.built.returncode, 0, self.built.stdout[-4000:] + self.built.stderr[-4000:])
        result = subprocess.run([os.path.join(self.build, "velmora_tests_feature_" + NAME), "--gtest_brief=1"],
                                capture_output=True, text=True, timeout=300)
        self.assertEqual(result.returncode, 0, result.stdout[-4000:] + result.stderr[-4000:])


if __name__ == "__main__":
    unittest.main()
