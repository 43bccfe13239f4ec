# Sourced by the benchmark scripts: stats FILE COLUMN prints the median, least and most of that
# column of the file's lines.
stats() {
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { printf "%s %s %s", v[int((NR + 1) / 2)], v[1], v[NR] }'
}
