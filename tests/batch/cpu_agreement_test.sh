#!/usr/bin/env bash
# calc-batch built for another CPU, under its emulator, answers as the x86-64
# one does, byte for byte (driver_agreement.sh): over the cases of the fixed
# seed the Windows build is held to, and over COUNT more from a second one.
#   cpu_agreement_test.sh LINUX_CALC_BATCH COUNT EMULATOR... CALC_BATCH
set -u
linux=$1
count=$2
shift 2
here=$(dirname "$0")
. "$here/../support/shell_checks.sh"
. "$here/driver_agreement.sh"

agree_on_cases "$linux" 20261218 20000 '' "$@"
agree_on_cases "$linux" 20270105 "$count" '' "$@"
finish "checks of the answers against x86-64's"
