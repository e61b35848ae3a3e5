World capitals
2,10
Capital of France?\n(one word)
Paris
Lyon
1
5
Capital of Japan?
Tokyo
[END]
