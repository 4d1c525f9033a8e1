"""scripts/header-groups on small trees: a header joins the group of a base only when it is sure to
include it, since a base precompiled for a header that does not read it would hide a missing include."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "header-groups")

BASE = "ui/View.h"
OTHER = "services/Controller.h"
TREE = {
    "platform/Value.h": "",
    BASE: '#include "platform/Value.h"\n',
    OTHER: '#include "platform/Value.h"\n',
    # Through another header, and beside the including file before the root.
    "ui/Panel.h": '#include "View.h"\n',
    "features/a/Page.h": '#include "ui/Panel.h"\n',
    "features/b/ui/View.h": "",
    "features/b/Local.h": '#include "ui/View.h"\n',
    # Includes the compiler may skip or never sees.
    "features/a/Maybe.h": '#ifdef WITH_VIEW\n#  include "ui/View.h"\n#endif\n',
    "features/a/Commented.h": '/* once:\n#include "ui/View.h"\n*/\n// #include "ui/View.h"\n',
    "features/a/Missing.h": '#include "ui/Gone.h"\n',
    # Both bases; one that reads the other.
    "features/a/Ctl.h": '#include "ui/View.h"\n#include "services/Controller.h"\n',
    "services/ViewController.h": '#include "services/Controller.h"\n#include "ui/View.h"\n',
    # A cycle of includes ends.
    "features/a/Loop1.h": '#include "features/a/Loop2.h"\n',
    "features/a/Loop2.h": '#include "features/a/Loop1.h"\n#include "ui/View.h"\n',
}


def groups(tree, bases, minimum=1):
    """{header: its group's bases} from a run of the script over `tree`."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        listing = os.path.join(root, "headers.txt")
        with open(listing, "w", encoding="utf-8") as f:
            f.write("".join(path + "\n" for path in tree))
        out = os.path.join(root, "groups.cmake")
        subprocess.run([sys.executable, SCRIPT, "--root", root, "--headers", listing, "--out", out,
                        "--min", str(minimum), "--bases", *bases], check=True)
        values = {}
        with open(out, encoding="utf-8") as f:
            for line in f:
                name, _, rest = line.strip()[len("set("):-1].partition(" ")
                values[name] = rest.split()
    found = {h: () for h in values["velmora_header_plain"]}
    for group in values["velmora_header_groups"]:
        for header in values[group + "_headers"]:
            found[header] = tuple(values[group + "_bases"])
    return found


class HeaderGroups(unittest.TestCase):
    def test_a_header_joins_the_groups_of_the_bases_it_surely_includes(self):
        found = groups(TREE, [BASE, OTHER])
        cases = [
            ("ui/Panel.h", (BASE,), "beside the including file"),
            ("features/a/Page.h", (BASE,), "through another header"),
            ("features/b/Local.h", (), "its own folder's ui/View.h comes first"),
            ("features/a/Maybe.h", (), "inside an #if"),
            ("features/a/Commented.h", (), "in comments"),
            ("features/a/Missing.h", (), "a file that is not there"),
            ("features/a/Ctl.h", (BASE, OTHER), "both bases"),
            ("features/a/Loop1.h", (BASE,), "round a cycle"),
            (BASE, (), "a base alone"),
            ("platform/Value.h", (), "what a base includes"),
        ]
        for header, bases, why in cases:
            with self.subTest(header=header, why=why):
                self.assertEqual(found[header], bases)
        self.assertEqual(len(found), len(TREE), "every header once")

    def test_a_base_that_another_reads_comes_with_it(self):
        found = groups(TREE, ["services/ViewController.h", BASE, OTHER])
        self.assertEqual(found["services/ViewController.h"], (BASE, OTHER))
        self.assertEqual(found["features/a/Ctl.h"], (BASE, OTHER))
        tree = dict(TREE, **{"features/a/Top.h": '#include "services/ViewController.h"\n'})
        self.assertEqual(groups(tree, ["services/ViewController.h", BASE, OTHER])["features/a/Top.h"],
                         ("services/ViewController.h",))

    def test_a_small_group_gives_up_its_last_base(self):
        found = groups(TREE, [BASE, OTHER], minimum=3)
        self.assertEqual(found["features/a/Ctl.h"], (BASE,), "two with both bases: the first only")
        self.assertEqual(found["services/ViewController.h"], (BASE,))
        self.assertEqual(found["ui/Panel.h"], (BASE,))


if __name__ == "__main__":
    unittest.main()
