"""scripts/partial-classes: finds the partial classes of the tree by their header's first
comment line, sorted, and refuses a marker that a grep for it would miss."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "partial-classes")


def run(root, *args):
    return subprocess.run([sys.executable, SCRIPT, "--root", root, *args], capture_output=True, text=True)


class ThisTree(unittest.TestCase):
    def test_lists_known_partial_classes_sorted_and_no_misplaced_marker(self):
        result = run(ROOT, "--check")
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        # Every listed header exists and carries the marker the line reports (the
        # list is empty once every class is complete).
        for line in lines:
            path, _, what = line.partition(": ")
            with open(os.path.join(ROOT, path), encoding="utf-8") as header:
                self.assertIn("// Partial: " + what, header.read(), path)
        self.assertEqual(lines, sorted(lines))
        # A complete class is not listed.
        for complete in ("features/item/Module/Item/Main/ItemManager.h",
                         "features/cave/Module/cave/controller/CaveCtrl.h",
                         "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrl.h",
                         "features/arena/Module/arena/controller/ArenaCtl.h",
                         "features/arena/Module/pvp/controller/PVPContentCtrl.h",
                         "features/settings/Module/setting/model/SettingManager.h",
                         "features/guide/GameBase/Task/Model/TaskHelp.h"):
            self.assertFalse([line for line in lines if line.startswith(complete)], complete)


class SmallTree(unittest.TestCase):
    FILES = {
        # Marker after #pragma once and a blank line: listed.
        "features/a/Module/a/ACtrl.h": "#pragma once\n\n// Partial: the feature completes it.\n// The a controller.\n",
        # Marker without #pragma once: listed.
        "ui/B.h": "// Partial: no buttons yet.\nclass B {};\n",
        # A complete class, and a later comment that says Partial: inside the class: not listed, not refused.
        "core/C.h": "#pragma once\n// The c class.\nclass C {\n    // Partial: not a marker.\n};\n",
        # A header in a build folder and in the fixtures: never read.
        "build/D.h": "// Partial: generated.\n",
        "tests/fixtures/E.h": "// Partial: data.\n",
    }

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        for rel, text in self.FILES.items():
            path = os.path.join(self.tmp.name, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, rel, text):
        with open(os.path.join(self.tmp.name, rel), "w", encoding="utf-8") as f:
            f.write(text)

    def test_lists_first_comment_markers_only(self):
        result = run(self.tmp.name, "--check")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines(),
                         ["features/a/Module/a/ACtrl.h: the feature completes it.", "ui/B.h: no buttons yet."])

    def test_check_refuses_marker_below_the_first_line(self):
        self.write("core/C.h", "#pragma once\n// The c class. Partial: the rest\n// comes later.\nclass C {};\n")
        listed = run(self.tmp.name)
        self.assertEqual(listed.returncode, 0)
        self.assertNotIn("core/C.h", listed.stdout)
        checked = run(self.tmp.name, "--check")
        self.assertEqual(checked.returncode, 1)
        self.assertIn("core/C.h", checked.stderr)


if __name__ == "__main__":
    unittest.main()
