"""scripts/unchanged-since, scripts/run's check that its build is current: any change
below the root (an edit, a file added deep down, one removed or renamed) or to a
listed file makes the build stale; the build folders and .git do not count; a
missing stamp or listed file is stale too."""
import os
import subprocess
import tempfile
import time
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "unchanged-since")

FILES = ["CMakeLists.txt", "core/a.cpp", "core/deep/b.h", "build-run/CMakeCache.txt", "build/x.o", ".git/index",
         "packages"]


def write(path, text="x"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class UnchangedSince(unittest.TestCase):
    def make_tree(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.root = os.path.join(self.dir.name, "tree")
        for name in FILES:
            write(self.path(name))
        # Every file and folder an hour old, the stamp half an hour: nothing changed since.
        old = time.time() - 3600
        for here, folders, files in os.walk(self.root):
            for name in folders + files:
                os.utime(os.path.join(here, name), (old, old))
        os.utime(self.root, (old, old))
        self.stamp = self.path("build-run/runs/.built")
        write(self.stamp)
        os.utime(self.stamp, (old + 1800, old + 1800))

    def path(self, name):
        return os.path.join(self.root, name)

    def current(self):
        run = subprocess.run([SCRIPT, self.stamp, self.root, self.path("packages"),
                              self.path("build-run/CMakeCache.txt")], capture_output=True, text=True)
        self.assertIn(run.returncode, (0, 1), run.stderr)
        return run.returncode == 0

    def test_changes_that_make_the_build_stale_and_those_that_do_not(self):
        cases = [
            ("nothing changed", lambda: None, True),
            ("a source edited", lambda: write(self.path("core/a.cpp"), "y"), False),
            ("a file added two folders down", lambda: write(self.path("core/deep/c.cpp")), False),
            ("a file removed", lambda: os.remove(self.path("core/deep/b.h")), False),
            ("a file renamed", lambda: os.rename(self.path("core/a.cpp"), self.path("core/d.cpp")), False),
            ("a listed file changed", lambda: write(self.path("packages"), "y"), False),
            ("the build's configuration changed", lambda: write(self.path("build-run/CMakeCache.txt"), "y"), False),
            ("a listed file missing", lambda: os.remove(self.path("packages")), False),
            ("no stamp", lambda: os.remove(self.stamp), False),
            ("an object rebuilt in the test build", lambda: write(self.path("build/x.o"), "y"), True),
            ("git's index written", lambda: write(self.path(".git/index"), "y"), True),
        ]
        for name, change, current in cases:
            with self.subTest(name):
                self.make_tree()
                change()
                self.assertEqual(self.current(), current)


if __name__ == "__main__":
    unittest.main()
