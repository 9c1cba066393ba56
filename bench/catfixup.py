"""catfixup repairs each table's descriptor once: 2,000 tables cost about twice 1,000."""
from pathlib import Path

from harness import doubling, run, scratch_machine, seconds


def repair(tables):
    with scratch_machine() as (root, environment):
        run(["vyr", "create", "db", "OLD", "oldlevel"], env=environment)
        file = next(Path(root).rglob("OLD.db"))
        run(["sqlite3", file,
             f'WITH RECURSIVE c(n) AS (VALUES (1) UNION ALL SELECT n + 1 FROM c WHERE n < {tables})'
             f' INSERT INTO "SYSQOR.SYSTABLES" SELECT \'BENCH\', \'T\' || n, PACKED_DESC'
             f' FROM c, "SYSQOR.SYSTABLES" WHERE NAME = \'SYSCOLUMNS\' AND CREATOR = \'SYSQOR\';'])
        took = seconds(["catfixup", "-d", "OLD", "-n"], env=environment)
        left = run(["sqlite3", file, 'SELECT count(*) FROM "SYSQOR.SYSTABLES"'
                    " WHERE hex(substr(PACKED_DESC, 521, 2)) <> '0800';"])
        assert left.strip() == "0", left
        return took


def measure():
    yield doubling("catfixup, tables repaired", repair, 2_000)
