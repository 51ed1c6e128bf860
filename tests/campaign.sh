#!/bin/bash
# A new player through the whole campaign, played by the robot on one seed: it must win every level
# in a few attempts and gather most of the heroes, with no error and without getting stuck.
playtest=$1
output=$("$playtest" campaign --seed "${2:-1}") || { echo "$output" | tail -n 5; exit 1; }
result=$(tail -n 1 <<<"$output")
echo "$result"

figure() { sed -n "s/.*\"$1\": \([0-9.]*\).*/\1/p" <<<"$result"; }
won=$(figure won) attempts=$(figure max_attempts) heroes=$(figure heroes)
[[ $won == 100 && $attempts -le 4 && $heroes -ge 8 ]] && exit 0
echo "won $won levels, at most $attempts attempts a level, $heroes heroes: wanted 100, 4 and 8"
exit 1
