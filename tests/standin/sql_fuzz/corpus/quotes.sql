SELECT 'a;b' FROM "x".y -- c
WHERE 1 = 1;
