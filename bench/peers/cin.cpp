// The answer with the C++ library's streams: std::cin >> short.
#include <iostream>

int
main()
{
#ifdef NOSYNC
    std::ios::sync_with_stdio(false);
#endif
    short g, b, a;
    int max = 0;
    if (!(std::cin >> g))
        return 1;
    while (std::cin >> b >> a && a != 0) {
        int d = a > b ? a - b : b - a;
        if (b != 0 && d > max)
            max = d;
    }
    std::cout << max << "\r\n";
}
