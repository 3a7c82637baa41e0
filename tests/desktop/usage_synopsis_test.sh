#!/bin/sh
# usage_synopsis_test.sh SCRIPT: scripts/usage-synopsis on help texts with the usage headings a
# program may print, English or Chinese: the SYNOPSIS include and the text left for the man
# page's DESCRIPTION, against what each case expects.
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# The program prints its help text, with ARGV0 as its name (Qt's names argv[0]).
cat >"$work/bin/calc-cli" <<'EOF'
#!/bin/sh
sed "s|ARGV0|$(basename "$0")|" "$(dirname "$0")/../help.txt"
EOF
chmod +x "$work/bin/calc-cli"
passed=0
failed=0

# case NAME: the help text is in $work/help.txt, the expected outputs in synopsis.want (absent
# when there is no SYNOPSIS) and description.want.
case_() {
    rm -f "$work/synopsis" "$work/description"
    if ! sh "$script" "$work/bin/calc-cli" "$work/synopsis" "$work/description"; then
        echo "FAILED $1: the script failed"
        failed=$((failed + 1))
        return
    fi
    ok=1
    if [ -f "$work/synopsis.want" ]; then
        diff -u "$work/synopsis.want" "$work/synopsis" || ok=0
    elif [ -e "$work/synopsis" ]; then
        echo "a SYNOPSIS where the text has no usage line:"
        cat "$work/synopsis"
        ok=0
    fi
    diff -u "$work/description.want" "$work/description" || ok=0
    if [ $ok = 1 ]; then
        passed=$((passed + 1))
    else
        echo "FAILED $1"
        failed=$((failed + 1))
    fi
    rm -f "$work/synopsis.want"
}

commands() {
    cat <<'EOF'
calc-cli eval [--x TEXT] [EXPR ...]
    One line per EXPR.
calc-cli help [COMMAND]
    This text.

Options:
  -h, --help     print this text and exit
EOF
}
cat >"$work/commands.synopsis" <<'EOF'
[SYNOPSIS]
.B calc\-cli
eval [\-\-x TEXT] [EXPR ...]
.br
.B calc\-cli
help [COMMAND]
.if \n(.g .mso zh.tmac
.ad l
EOF

# The usage block under a heading of its own, in English and in Chinese with either colon.
for heading in 'usage:' 'Usage:' '用法：' '用法:' '使用方法：'; do
    { echo "$heading"; commands; } >"$work/help.txt"
    cp "$work/commands.synopsis" "$work/synopsis.want"
    commands >"$work/description.want"
    case_ "heading $heading"
done

# The heading in front of each usage line.
cat >"$work/help.txt" <<'EOF'
用法：calc-cli eval [--x TEXT] [EXPR ...]
    One line per EXPR.
用法： calc-cli help [COMMAND]
    This text.

Options:
  -h, --help     print this text and exit
EOF
cp "$work/commands.synopsis" "$work/synopsis.want"
commands >"$work/description.want"
case_ "heading on the usage lines"

# Qt's help: the usage line from argv[0] explains nothing below it, so only SYNOPSIS has it.
cat >"$work/help.txt" <<'EOF'
Usage: ARGV0 [options]
工程计算器: a calculator.

Options:
  -h, --help     Displays help on commandline options.
EOF
cat >"$work/synopsis.want" <<'EOF'
[SYNOPSIS]
.B calc\-cli
\&[options]
.if \n(.g .mso zh.tmac
.ad l
EOF
sed 1d "$work/help.txt" >"$work/description.want"
case_ "Qt's usage line"

# No usage line: a line that starts with the name and a colon is a message, and a line ending
# in a colon that no usage line follows is text.
cat >"$work/help.txt" <<'EOF'
calc-cli: the calculator's logic.
Texts are UTF-8 in and out. Exit status:
  0 when every result is a value.
EOF
cp "$work/help.txt" "$work/description.want"
case_ "no usage line"

echo "$passed passed, $failed failed"
[ $failed = 0 ]
