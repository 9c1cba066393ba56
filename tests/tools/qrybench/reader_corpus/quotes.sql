SELECT 'an open
string; still open', "a ""quoted"" name" FROM T; VALUES 1;
/* a comment
over lines; */ SELECT 2;
;
   
WITH X AS (SELECT 1 FROM T) SELECT * FROM X
