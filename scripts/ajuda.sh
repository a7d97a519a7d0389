# Sourced by the scripts of this folder with their arguments: "-h" or "--help" first prints the
# script's heading comment, which lists its options, and ends it before anything is installed
# or built.
case "${1:-}" in
-h | --help)
    sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"
    exit 0
    ;;
esac
