"""scripts/new-feature: a generated skeleton follows the layers, its command rows land in
order and every source it writes compiles against the project's headers."""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPTS = os.path.join(ROOT, "scripts")
# The files the generator edits; the rest of the project is read from ROOT.
EDITED = ["scripts/layers.txt", "net/Socket/sysCmd/Commands.cpp", "net/Socket/sysCmd/Messages.cpp"]


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


class NewFeature(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        for rel in EDITED:
            os.makedirs(os.path.dirname(os.path.join(self.root, rel)), exist_ok=True)
            shutil.copy(os.path.join(ROOT, rel), os.path.join(self.root, rel))

    def tearDown(self):
        self.tmp.cleanup()

    def generate(self, *args):
        return subprocess.run([sys.executable, os.path.join(SCRIPTS, "new-feature"), "--root", self.root, *args],
                              capture_output=True, text=True)

    def written(self):
        for dirpath, _, filenames in os.walk(self.root):
            for name in filenames:
                yield os.path.relpath(os.path.join(dirpath, name), self.root).replace(os.sep, "/")

    def test_skeletons_in_a_new_and_an_existing_package_follow_the_layers_and_compile(self):
        for args in (["arena", "arenaCmd", "2301", "2302"],
                     ["guild_boss", "sysCmd", "9001", "9007", "--namespace", "Module::guildBoss"]):
            result = self.generate(*args)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

        self.assertIn("void registerCommands(CommandMap& map) {",
                      read(os.path.join(self.root, "net/Socket/arenaCmd/Commands.cpp")))
        rows = read(os.path.join(self.root, "net/Socket/sysCmd/Commands.cpp"))
        ids = [int(i) for i in re.findall(r"map\.add\((\d+),", rows)]
        self.assertEqual(ids, sorted(ids))
        self.assertIn(9007, ids)
        self.assertIn('#include "net/Socket/sysCmd/SCMD9005.h"\n#include "net/Socket/sysCmd/SCMD9007.h"', rows)
        anchors = read(os.path.join(self.root, "net/Socket/sysCmd/Messages.cpp"))
        self.assertIn("VELMORA_DEFINE_MESSAGES(CCMD9001, SCMD9007)\n", anchors)
        self.assertIn("VELMORA_DEFINE_MESSAGES(CCMD2301, SCMD2302)\n",
                      read(os.path.join(self.root, "net/Socket/arenaCmd/Messages.cpp")))
        self.assertTrue(os.path.exists(os.path.join(self.root, "features/guild_boss/Module/guildBoss/controller/"
                                                                "GuildBossController.h")))
        for name in ("arena", "guild_boss"):
            self.assertIn("velmora_feature(%s DEPS velmora_net)\n" % name,
                          read(os.path.join(self.root, "features/%s/feature.cmake" % name)))

        layers = subprocess.run([sys.executable, os.path.join(SCRIPTS, "check-layers"), "--root", self.root],
                                capture_output=True, text=True)
        self.assertEqual(layers.returncode, 0, layers.stdout + layers.stderr)

        # The second skeleton differs from the first only in its names: its controller stands for it.
        sources = sorted(p for p in self.written() if p.endswith(".cpp") and
                         ("guild_boss" not in p or p.endswith("/GuildBossController.cpp")))
        self.assertEqual(len(sources), 12, sources)
        compiler = os.environ.get("VELMORA_CXX", "c++")

        def compile_one(path):
            return path, subprocess.run([compiler, "-std=c++20", "-fsyntax-only", "-Wall", "-Wextra",
                                         "-Wno-unused-parameter", "-Werror", "-I", self.root, "-I", ROOT,
                                         os.path.join(self.root, path)], capture_output=True, text=True)

        with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
            for path, result in pool.map(compile_one, sources):
                self.assertEqual(result.returncode, 0, path + "\n" + result.stderr)

    def test_refuses_what_it_cannot_make(self):
        self.assertEqual(self.generate("arena", "arenaCmd", "2301", "2302").returncode, 0)
        for args, reason in ((["arena", "arenaCmd", "2303", "2304"], "exists already"),
                             (["Arena", "arenaCmd", "2301", "2302"], "name"),
                             (["duel", "duel-cmd", "2301", "2302"], "package"),
                             (["duel", "duelCmd", "0", "70000"], "command id")):
            with self.subTest(args=args):
                result = self.generate(*args)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(reason, result.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.root, "features/duel")))


if __name__ == "__main__":
    unittest.main()
