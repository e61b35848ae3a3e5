"English words, level 1"
1,10
What is "‚è‚ñ‚²" in English?\n(small letters)
apple
2,10
Which word means "‘å‚«‚¢"?
big
small
1,10
Write the plural of "child".
children
3,20
Choose the past tense of "go".
went
goed
gone
[End of Quiz]
