"""scripts/header-stamp, the launcher of the header check: a header that compiles alone leaves an
empty object and a depfile for Ninja, one that does not fails naming the header, and a compile that
writes its own output (the check's precompiled headers) keeps it."""
import os
import subprocess
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "header-stamp")
CXX = os.environ.get("VELMORA_CXX", "c++")

HEADERS = {
    "ui/Whole.h": "#pragma once\n#include <string>\ninline std::string name() { return \"a\"; }\n",
    "ui/Lacking.h": "#pragma once\ninline std::string name() { return \"a\"; }\n",
}


class HeaderStamp(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        for path, text in HEADERS.items():
            os.makedirs(os.path.join(self.root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(self.root, path), "w", encoding="utf-8") as f:
                f.write(text)

    def tearDown(self):
        self.dir.cleanup()

    def compile(self, header, *flags):
        """(status, stderr, object path) of the launcher over a generated source of `header`."""
        source = os.path.join(self.root, header.replace("/", "_") + ".cpp")
        with open(source, "w", encoding="utf-8") as f:
            f.write(f'#include "{header}"\n')
        out = source + ".o"
        run = subprocess.run([SCRIPT, CXX, "-std=c++20", "-I", self.root, *flags, "-MD", "-MT", out,
                              "-MF", out + ".d", "-o", out, "-c", source], capture_output=True, text=True)
        return run.returncode, run.stderr, out

    def test_a_check_passes_or_names_the_header(self):
        cases = [
            ("ui/Whole.h", True),
            ("ui/Lacking.h", False),
        ]
        for header, passes in cases:
            with self.subTest(header=header):
                status, stderr, out = self.compile(header, "-fsyntax-only")
                self.assertEqual(status == 0, passes, stderr)
                if passes:
                    self.assertEqual(os.path.getsize(out), 0, "an empty object for Ninja")
                    with open(out + ".d", encoding="utf-8") as f:
                        self.assertIn(header, f.read(), "the depfile rechecks the header when it changes")
                else:
                    self.assertFalse(os.path.exists(out), "no object: Ninja checks it again")
                    self.assertIn(f"header check: {header} does not compile by itself", stderr)

    def test_a_compile_that_writes_its_output_keeps_it(self):
        status, stderr, out = self.compile("ui/Whole.h")
        self.assertEqual(status, 0, stderr)
        self.assertGreater(os.path.getsize(out), 0)


if __name__ == "__main__":
    unittest.main()
