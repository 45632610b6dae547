# The answer in awk: the first number is skipped, then pairs up to a zero second value.
{
    for (i = 1; i <= NF; i++) {
        v = $i + 0
        if (n++ == 0)
            continue
        if (n % 2 == 0) {
            b = v
            continue
        }
        if (v == 0) {
            print max
            exit
        }
        if (b != 0) {
            d = v > b ? v - b : b - v
            if (d > max)
                max = d
        }
    }
}
