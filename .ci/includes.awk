# Fails on an #include that goes against the layers: the launcher and the library stand on platform/, the
# programs on the library, and only platform/, launcher/ and tools/ know the host.

function refuse(reason) {
    printf "%s:%d: %s: %s\n", FILENAME, FNR, header, reason
    failed = 1
}

function layer(path) {
    sub(/\/.*/, "", path)
    return path ~ /^(platform|launcher|lib|tools|tests|bench)$/ ? path : "program"
}

BEGIN {
    may_use["platform"] = "platform"
    may_use["launcher"] = "platform|launcher"
    may_use["lib"] = "platform|lib"
    may_use["program"] = "platform|lib|program"
    may_use["tools"] = "platform|lib|program|tools"
}

/^#include / {
    from = layer(FILENAME)
    if (!(from in may_use))
        next
    header = substr($2, 2, length($2) - 2)
    portable = from == "lib" || from == "program"

    if ($2 ~ /^"/) {
        if (layer(header) !~ "^(" may_use[from] ")$")
            refuse("not for this layer")
        else if (portable && header ~ /^platform\/(link|host)\//)
            refuse("private to the platform")
    } else if (portable && !(FILENAME ~ /^players\// && header ~ /^(fluidsynth|dlfcn|adplug)/)) {
        if (header !~ /^[a-z_]+$/ || header ~ /^(filesystem|fstream|iostream|ctime|csignal|thread|future)$/)
            refuse("the host is reached through platform/")
    } else if (from == "platform" && header ~ /SDL|espeak|curses/) {
        refuse("programs link no heavy library")
    }
}

END { exit failed }
