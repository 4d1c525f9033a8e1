"""scripts/jobs, the compile jobs of the build scripts: VELMORA_JOBS wins over CMake's
CMAKE_BUILD_PARALLEL_LEVEL, an empty setting counts as unset, every core is the default,
and a value that is no positive count stops the script with its name."""
import os
import subprocess
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "jobs")


def run(**settings):
    env = {k: v for k, v in os.environ.items() if k not in ("VELMORA_JOBS", "CMAKE_BUILD_PARALLEL_LEVEL")}
    env.update(settings)
    return subprocess.run([SCRIPT], env=env, capture_output=True, text=True)


class Jobs(unittest.TestCase):
    def test_the_count_comes_from_the_first_setting_given(self):
        cores = str(len(os.sched_getaffinity(0)))
        for settings, expected in [
            ({}, cores),
            ({"CMAKE_BUILD_PARALLEL_LEVEL": "5"}, "5"),
            ({"VELMORA_JOBS": "3"}, "3"),
            ({"VELMORA_JOBS": "3", "CMAKE_BUILD_PARALLEL_LEVEL": "5"}, "3"),
            ({"VELMORA_JOBS": "", "CMAKE_BUILD_PARALLEL_LEVEL": "5"}, "5"),
            ({"VELMORA_JOBS": "", "CMAKE_BUILD_PARALLEL_LEVEL": ""}, cores),
        ]:
            with self.subTest(settings=settings):
                done = run(**settings)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stdout.strip(), expected)

    def test_a_value_that_is_no_count_is_refused(self):
        for settings in [{"VELMORA_JOBS": "0"}, {"VELMORA_JOBS": "two"}, {"CMAKE_BUILD_PARALLEL_LEVEL": "-4"},
                         {"VELMORA_JOBS": "three", "CMAKE_BUILD_PARALLEL_LEVEL": "4"}]:
            with self.subTest(settings=settings):
                done = run(**settings)
                self.assertNotEqual(done.returncode, 0)
                self.assertEqual(done.stdout, "")
                self.assertIn("not a positive count of jobs", done.stderr)


if __name__ == "__main__":
    unittest.main()
