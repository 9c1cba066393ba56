--#SET ROWS_OUT 5 ROWS_FETCH 10
SELECT * FROM T;
--#COMMENT a comment line
connect to SAMPLE user someone using secret;
--#BGBLK
INSERT INTO T VALUES (1, 'a;b');
UPDATE T SET N = 2 -- a trailing comment; not an end
  WHERE N = 1;
--#EOBLK
commit work;
