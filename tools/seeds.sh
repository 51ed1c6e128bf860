#!/bin/bash
# Plays whole campaigns on fresh seeds, a few at a time, and sums them up: how many were won, stuck or
# ended with an error, and the most attempts that any level took. Run by hand; it takes about a minute of
# one core a campaign.
#
#   tools/seeds.sh COUNT [--ads] [--first SEED] [--jobs N] [--to LEVEL] [--playtest PATH] [--out DIR]
#
# Seeds are drawn at random unless --first is given, in which case they run from it upwards. Four run at a
# time unless --jobs says otherwise. Each leaves its CSV and its errors in the output folder (a temporary one
# unless --out says otherwise), and one that gets stuck leaves pictures of where.
set -euo pipefail

count=${1:?"usage: $0 COUNT [--ads] [--first SEED] [--jobs N] [--to LEVEL] [--playtest PATH] [--out DIR]"}
shift
ads='' first='' jobs=4 to=100
playtest=$(dirname "$0")/../build/bin/playtest
out=$(mktemp -d -t seeds.XXXXXX)
while (($#)); do
    case $1 in
        --ads) ads=--ads ;;
        --first) first=$2; shift ;;
        --jobs) jobs=$2; shift ;;
        --to) to=$2; shift ;;
        --playtest) playtest=$2; shift ;;
        --out) out=$2; shift ;;
        *) echo "$0: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
mkdir -p "$out"

if [[ -n $first ]]; then
    seeds=$(seq "$first" $((first + count - 1)))
else
    seeds=$(shuf -i 1000-999999999 -n "$count")
fi

export playtest to out ads
xargs -P "$jobs" -I{} bash -c \
    '"$playtest" campaign --seed {} --to "$to" $ads --frames "$out/pictures-{}" >"$out/{}.csv" 2>"$out/{}.err"' \
    <<<"$seeds" || true

figure() { sed -n "s/.*\"$1\": \([0-9.]*\).*/\1/p" <<<"$2"; }
won=0 stuck=0 errors=0 most=0
for seed in $seeds; do
    last=$(tail -n 1 "$out/$seed.csv")
    levels=$(figure won "$last") attempts=$(figure max_attempts "$last")
    s=$(figure stuck "$last") e=$(figure errors "$last")
    if [[ -z $levels ]]; then
        echo "seed $seed: no result; $(tail -n 1 "$out/$seed.err")"
        errors=$((errors + 1))
        continue
    fi
    ((s > 0)) && stuck=$((stuck + 1))
    ((e > 0)) && errors=$((errors + 1))
    ((attempts > most)) && most=$attempts
    if ((levels == to && s == 0 && e == 0)); then
        won=$((won + 1))
    else
        echo "seed $seed: won $levels of $to, most attempts $attempts; $(grep -m1 -E '^(stuck|error)' "$out/$seed.err" || true)"
    fi
    ((attempts > 4)) && echo "seed $seed: $attempts attempts at one level"
done
echo "seeds played: $(xargs <<<"$seeds")"
echo "seeds $count${ads:+ with ads}: won $won, stuck $stuck, with errors $errors, most attempts at a level $most; output in $out"
((won == count && most <= 4))
