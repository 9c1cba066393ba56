"""colregen on 200,000 rows against its own algorithm written straight on SQLite, and against one
UPDATE of the same rows in the sqlite3 shell."""
from pathlib import Path

from harness import BUILD, Ratio, best, run, scratch_machine, seconds

ROWS = 200_000
COMMIT_COUNT = 10_000
SETUP = f"""
CREATE TABLE "S"."T" (A INTEGER, B INTEGER);
INSERT INTO "S"."T" WITH RECURSIVE c(n) AS (VALUES (1) UNION ALL SELECT n + 1 FROM c
  WHERE n < {ROWS}) SELECT n, n * 2 FROM c;
SET INTEGRITY FOR "S"."T" OFF;
ALTER TABLE "S"."T" ADD COLUMN G INTEGER GENERATED ALWAYS AS (A + B);
"""
# The peer's statements: a cursor that also reads each row's ROWID, and the update of that row.
PEER_CURSOR = 'SELECT \'0\', ROWID FROM "S.T"'
PEER_UPDATE = 'UPDATE "S.T" SET "G" = (A + B) WHERE ROWID = ?'


def refreshed(file):
    """Clears the generated column, and after a run checks that every row has it again."""
    count = run(["sqlite3", file, 'SELECT count(*) FROM "S.T" WHERE G = A + B;'])
    assert int(count) == ROWS, count
    run(["sqlite3", file, 'UPDATE "S.T" SET G = NULL;'])


def measure():
    with scratch_machine() as (root, environment):
        run(["vyrstart"], env=environment)
        run(["vyr", "create", "db", "G"], env=environment)
        setup = Path(root, "setup.sql")
        setup.write_text(SETUP)
        run(["qrybench", "-d", "G", "-f", setup], env=environment)
        file = next(Path(root).rglob("G.db"))
        command = ["colregen", "-d", "G", "-s", "S", "-t", "T", "-c", str(COMMIT_COUNT)]
        peer = [BUILD / "bench/colpeer", file, PEER_CURSOR, PEER_UPDATE, str(COMMIT_COUNT)]

        def timed(program, **options):
            taken = seconds(program, **options)
            refreshed(file)
            return taken

        ours = best(lambda: timed(command, env=environment, cwd=root))  # Its message file.
        theirs = best(lambda: timed(peer))
        update = best(lambda: timed(["sqlite3", file, 'UPDATE "S.T" SET G = A + B;']))
        what = f"colregen, {ROWS:,} rows with -c {COMMIT_COUNT}"
        yield Ratio(f"{what}, against the same row-at-a-time calls straight on SQLite", ours,
                    theirs, 1.5)
        yield Ratio(f"{what}, against one UPDATE in sqlite3", ours, update, 5)
