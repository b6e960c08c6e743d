#!/bin/sh
# no_maths_library.sh NM OBJECT...: fails when any object calls a function of the maths
# library (the synthesiser computes its own), naming the functions.
nm="$1"
shift
symbols=$("$nm" -u "$@") || exit 1
called=$(printf '%s\n' "$symbols" | awk '{print $NF}' |
  grep -xE '(sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|exp|exp2|expm1|log|log2|log10|log1p|pow|sqrt|cbrt|hypot|floor|ceil|round|lround|llround|trunc|fmod|remainder|ldexp|frexp|modf)f?' | sort -u)
if [ -n "$called" ]; then
  echo "calls the maths library:" $called >&2
  exit 1
fi
exit 0
