"""scripts/check-layers on small trees: the includes and library links it must refuse and the ones it must
let through."""
import importlib.machinery
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "check-layers")


def load_check():
    loader = importlib.machinery.SourceFileLoader("check_layers", SCRIPT)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("check_layers", loader))
    loader.exec_module(module)
    return module


check = load_check()

LAYERS = """# order
platform
display
features/item
battle
features
"""

# Files of the tree every case starts from; each includes only what it may.
TREE = {
    "platform/runtime/Value.h": "",
    "display/display/Sprite.h": '#include "platform/runtime/Value.h"\n',
    "display/display/Sprite.cpp": '#include "display/display/Sprite.h"\n#include "Local.h"\n#include <vector>\n',
    "display/display/Local.h": "",
    "features/item/Module/Item/ItemManager.h": '#include "display/display/Sprite.h"\n',
    "features/item/Module/Item/view/BagView.h": '#include "features/item/Module/Item/ItemManager.h"\n',
    "features/item/Module/Item/Record/ItemCfg.h": "",
    "features/item/shared.txt": "# for the hero and battle code\nModule/Item/ItemManager.h\nModule/Item/Record/\n",
    "battle/MinorController.h": '#include "features/item/Module/Item/ItemManager.h"\n',
    "features/arena/Module/arena/ArenaCtl.h": '#include "features/item/Module/Item/Record/ItemCfg.h"\n'
                                              '#include "battle/MinorController.h"\n',
    "features/arena/shared.txt": "Module/arena/ArenaCtl.h\n",
    "features/arena/Module/arena/ArenaCtl.cpp": '#include "features/arena/Module/arena/ArenaCtl.h"\n',
    "tests/support/Peer.h": '#include "battle/MinorController.h"\n',
    "tests/display/support/Fixture.h": '#include "display/display/Sprite.h"\n',
    "tests/display/SpriteTest.cpp": '#include "tests/display/support/Fixture.h"\n#include "tests/support/Peer.h"\n',
    "tests/features/arena/ArenaTest.cpp": '#include "features/arena/Module/arena/ArenaCtl.h"\n'
                                         '#include "tests/display/support/Fixture.h"\n',
    "tests/fuzz/Fuzz.cpp": '#include "tests/support/Peer.h"\n#include "display/display/Sprite.h"\n',
    "tests/fixtures/broken/Bad.h": '#include "features/arena/Module/arena/ArenaCtl.h"\n',
    "bench/support/Alloc.h": "",
    "bench/display/SpriteBench.cpp": '#include "support/Alloc.h"\n#include "display/display/Sprite.h"\n',
    "app/main.cpp": '#include "features/arena/Module/arena/ArenaCtl.h"\n',
}

# (file, include, part of the reason; None: allowed)
CASES = [
    ("display/display/Quad.h", "platform/runtime/Value.h", None),
    ("platform/runtime/Bad.h", "display/display/Sprite.h", "display comes after platform"),
    ("display/display/Bad.cpp", "../../battle/MinorController.h", "battle comes after display"),
    ("display/display/Bad.cpp", "<battle/MinorController.h>", "battle comes after display"),
    ("display/display/Fine.cpp", "<net/if.h>", None),
    ("features/item/Module/Item/Bad.h", "battle/MinorController.h", "battle comes after features/item"),
    ("battle/Bad.h", "features/item/Module/Item/view/BagView.h", "shared interface"),
    ("features/arena/Module/arena/Bad.h", "features/item/Module/Item/view/BagView.h", "features/item/shared.txt"),
    ("features/arena/Module/arena/Fine.h", "features/item/Module/Item/Record/ItemCfg.h", None),
    ("features/item/Module/Item/Bad.h", "features/arena/Module/arena/ArenaCtl.h", "features comes after"),
    ("display/display/Bad.h", "tests/support/Peer.h", "only tests and benchmarks"),
    ("display/display/Bad.h", "app/main.cpp", "used only by themselves"),
    ("server/web/Fine.cpp", "net/Socket/Message.h", None),
    ("tests/server/Fine.cpp", "server/LocalServer.h", None),
    ("tests/display/Bad.cpp", "server/LocalServer.h", "used only by themselves"),
    ("tests/fuzz/Fine.cpp", "server/web/WebService.h", None),
    ("tests/fuzz/Bad.cpp", "app/main.cpp", "used only by themselves"),
    ("tests/display/Bad.cpp", "battle/MinorController.h", "battle comes after display"),
    ("tests/display/Bad.cpp", "tests/features/arena/ArenaTest.cpp", "features comes after display"),
    ("tests/features/arena/Bad.cpp", "features/item/Module/Item/view/BagView.h", "shared interface"),
    ("tests/features/item/Bad.cpp", "tests/features/arena/ArenaTest.cpp", "features comes after"),
    ("tests/features/arena/Fine.cpp", "tests/support/Peer.h", None),
    ("tests/support/Bad.h", "features/arena/Module/arena/ArenaCtl.h", "shared test support uses no feature"),
    ("tests/support/Bad.h", "tests/display/support/Fixture.h", "no folder's own tests"),
    ("tests/display/Bad.cpp", "tests/fuzz/Fuzz.cpp", "belongs to its own tests"),
    ("bench/display/Bad.cpp", "battle/MinorController.h", "battle comes after display"),
    ("tools/gen/Fine.cpp", "features/item/Module/Item/ItemManager.h", None),
    ("tools/gen/Bad.cpp", "features/item/Module/Item/view/BagView.h", "shared interface"),
    ("features/Loose.h", "platform/runtime/Value.h", "live in features/<name>/"),
    ("unlisted/Thing.h", "platform/runtime/Value.h", "not in scripts/layers.txt"),
]


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def run(root, *files):
    return subprocess.run([sys.executable, SCRIPT, "--root", root, *files], capture_output=True, text=True)


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        write_tree(self.root, dict(TREE, **{"scripts/layers.txt": LAYERS}))
        self.layers = check.Layers(self.root)

    def tearDown(self):
        self.tmp.cleanup()

    def test_the_tree_passes_and_fixture_data_is_not_checked(self):
        result = run(self.root)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_case(self):
        for path, include, reason in CASES:
            with self.subTest(path=path, include=include):
                quoted = include if include.startswith("<") else '"%s"' % include
                write_tree(self.root, {path: "// why\n#include %s\n" % quoted})
                problems = []
                check.check_file(self.root, self.layers, path, problems)
                if reason is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn(reason, problems[0])
                os.remove(os.path.join(self.root, path))

    def test_a_wrong_include_fails_the_run_and_names_its_line(self):
        write_tree(self.root, {"display/display/Sprite.cpp": '#include "display/display/Sprite.h"\n'
                                                             '#include "battle/MinorController.h"\n'})
        result = run(self.root)
        self.assertEqual(result.returncode, 1)
        self.assertIn('display/display/Sprite.cpp:2: includes "battle/MinorController.h"', result.stdout)

    def test_a_shared_entry_must_name_a_file_of_its_feature(self):
        write_tree(self.root, {"features/item/shared.txt": "Module/Item/ItemManager.h\nModule/Item/Record/\n"
                                                           "features/item/Module/Item/view/BagView.h\n"
                                                           "Module/Item/Gone/\n"})
        result = run(self.root)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(), [
            "features/item/shared.txt:3: features/item/Module/Item/view/BagView.h names no file inside features/item/",
            "features/item/shared.txt:4: Module/Item/Gone/ names no folder inside features/item/"])


# CMake files of a tree whose links follow LAYERS; each case below changes some of them.
LINKS = {
    "CMakeLists.txt": "velmora_library(platform DEPS velmora::deps_platform)\n"
                      "velmora_library(display DEPS velmora_platform)\n"
                      "add_subdirectory(features)\n"
                      "velmora_library(battle DEPS velmora_display velmora_feature_item)\n",
    "features/CMakeLists.txt": "# velmora_feature(item DEPS velmora_feature_arena) in a comment is no call\n"
                               "velmora_feature(item DEPS velmora_display velmora_options)\n"
                               "velmora_feature(arena SAMPLE_BUNDLE DEPS velmora_battle velmora_feature_item\n"
                               "                velmora_feature_shop)\n"
                               "include(shop/feature.cmake)\n",
    "features/shop/feature.cmake": "velmora_feature(shop DEPS velmora_feature_item)\n",
    "cmake/Feature.cmake": "function(velmora_feature name)\n"
                           "  cmake_parse_arguments(ARG \"\" \"\" \"DEPS\" ${ARGN})\n"
                           "  velmora_library(${name} DEPS ${ARG_DEPS})\n"
                           "endfunction()\n",
    # Data and build folders are not the tree's.
    "tests/fixtures/up/CMakeLists.txt": "velmora_library(platform DEPS velmora_battle)\n",
    "build-asan/CMakeLists.txt": "velmora_library(platform DEPS velmora_battle)\n",
}

# (what changes, the problems: parts of each line in order)
LINK_CASES = [
    ({}, []),
    ({"CMakeLists.txt": "velmora_library(platform DEPS velmora::deps_platform)\n"
                        "velmora_library(display DEPS velmora_platform\n  velmora_battle)\n"
                        "velmora_library(battle DEPS velmora_platform)\n"},
     ["CMakeLists.txt:2: velmora_display links velmora_battle: battle comes after display"]),
    ({"features/CMakeLists.txt": "velmora_feature(item DEPS velmora_display velmora_feature_shop)\n"
                                 "include(shop/feature.cmake)\n",
      "features/shop/feature.cmake": "velmora_feature(shop DEPS velmora_display)\n"},
     ["features/CMakeLists.txt:1: velmora_feature_item links velmora_feature_shop: features comes after features/item"]),
    ({"features/item/feature.cmake": "velmora_feature(item DEPS velmora_battle)\n",
      "features/CMakeLists.txt": "include(item/feature.cmake)\n",
      "CMakeLists.txt": "velmora_library(battle DEPS velmora_platform)\n"},
     ["features/item/feature.cmake:1: velmora_feature_item links velmora_battle: battle comes after features/item"]),
    ({"features/shop/feature.cmake": "velmora_feature(shop DEPS velmora_feature_arena)\n"},
     ["features/CMakeLists.txt:3: link cycle: velmora_feature_arena -> velmora_feature_shop -> "
      "velmora_feature_arena"]),
    ({"features/shop/feature.cmake": "velmora_feature(shop DEPS velmora_feature_shop)\n"},
     ["features/shop/feature.cmake:1: link cycle: velmora_feature_shop -> velmora_feature_shop"]),
    ({"tools/CMakeLists.txt": "velmora_library(tools DEPS velmora_platform)\n"},
     ["tools/CMakeLists.txt:1: velmora_tools: its folder tools is not in scripts/layers.txt"]),
]


class CheckLinks(unittest.TestCase):
    def test_each_case(self):
        for changes, expected in LINK_CASES:
            with self.subTest(changes=sorted(changes)), tempfile.TemporaryDirectory() as root:
                write_tree(root, dict(LINKS, **changes, **{"scripts/layers.txt": LAYERS}))
                problems = []
                check.check_links(root, check.Layers(root), problems)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, part in zip(problems, expected):
                    self.assertIn(part, problem)

    def test_the_fixture_trees_fail_the_run(self):
        fixtures = os.path.join(ROOT, "tests", "fixtures", "layers")
        for tree, line in (("links-up", "CMakeLists.txt:3: velmora_battle links velmora_feature_copy"),
                           ("link-cycle", "link cycle: velmora_feature_story -> velmora_feature_copy")):
            with self.subTest(tree=tree):
                result = run(os.path.join(fixtures, tree))
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertEqual(result.stdout.count("\n"), 1, result.stdout)
                self.assertIn(line, result.stdout)

    def test_named_files_check_no_links(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {"scripts/layers.txt": LAYERS, "platform/Value.h": "",
                              "CMakeLists.txt": "velmora_library(platform DEPS velmora_battle)\n"})
            self.assertEqual(run(root, "platform/Value.h").returncode, 0)
            self.assertEqual(run(root).returncode, 1)


if __name__ == "__main__":
    unittest.main()
