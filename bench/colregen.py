"""colregen on 200,000 rows against one UPDATE of the same rows in the sqlite3 shell."""
from pathlib import Path

from harness import Ratio, best, run, scratch_machine, seconds

ROWS = 200_000
SETUP = f"""
CREATE TABLE "S"."T" (A INTEGER, B INTEGER);
INSERT INTO "S"."T" WITH RECURSIVE c(n) AS (VALUES (1) UNION ALL SELECT n + 1 FROM c
  WHERE n < {ROWS}) SELECT n, n * 2 FROM c;
SET INTEGRITY FOR "S"."T" OFF;
ALTER TABLE "S"."T" ADD COLUMN G INTEGER GENERATED ALWAYS AS (A + B);
"""


def measure():
    with scratch_machine() as (root, environment):
        run(["vyrstart"], env=environment)
        run(["vyr", "create", "db", "G"], env=environment)
        setup = Path(root, "setup.sql")
        setup.write_text(SETUP)
        run(["qrybench", "-d", "G", "-f", setup], env=environment)
        file = next(Path(root).rglob("G.db"))
        command = ["colregen", "-d", "G", "-s", "S", "-t", "T", "-c", "10000"]
        ours = best(lambda: seconds(command, env=environment, cwd=root))  # Its message file.
        theirs = best(lambda: seconds(["sqlite3", file, 'UPDATE "S.T" SET G = A + B;']))
        check = run(["sqlite3", file, 'SELECT count(*) FROM "S.T" WHERE G = A + B;'])
        assert int(check) == ROWS, check
        yield Ratio(f"colregen, {ROWS:,} rows with -c 10000, against one UPDATE in sqlite3",
                    ours, theirs, 5)
