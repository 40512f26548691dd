/* The C library's way of doing calc-batch's work, as the yardstick of the
   batch benchmark: getline, strtold on both operands, the operation,
   snprintf "%.17Le" and fputs, line by line through stdio. It trusts its
   input (lines SEP TAB OP TAB FIRST TAB SECOND, SEP "." as in the C locale)
   and checks nothing beyond what keeps it from running off a line. */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static long double apply(char operation, long double a, long double b)
{
    switch (operation) {
    case 'a': return a + b;
    case 's': return a - b;
    case 'm': return a * b;
    default: return a / b;
    }
}

int main(void)
{
    char *line = NULL;
    size_t capacity = 0;
    char text[64];
    while (getline(&line, &capacity, stdin) > 0) {
        char *operation = strchr(line, '\t');
        char *first = operation ? strchr(operation + 1, '\t') : NULL;
        if (!first)
            return 2;
        char *end;
        const long double a = strtold(first + 1, &end);
        const long double b = strtold(end + 1, NULL);
        snprintf(text, sizeof text, "ok\t%.17Le\n", apply(operation[1], a, b));
        fputs(text, stdout);
    }
    free(line);
    return ferror(stdout) ? 2 : 0;
}
