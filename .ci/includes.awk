# Fails on an #include that goes against the layers: the launcher and the library stand on platform/, the
# programs on the library, and only platform/, launcher/ and tools/ know the host. Inside lib/ each folder
# stands on a floor and reaches only its own floor and those below; a program reaches no other program, but
# the stand-ins, which open texts as the real reader and loader do, stand on ZAVARO's store.

function refuse(reason) {
    printf "%s:%d: %s: %s\n", FILENAME, FNR, header, reason
    failed = 1
}

function layer(path) {
    sub(/\/.*/, "", path)
    return path ~ /^(platform|launcher|lib|tools|tests|bench)$/ ? path : "program"
}

function floor_of(path, parts) {
    if (stem(path) in own_floor)
        return own_floor[stem(path)]
    split(path, parts, "/")
    return floor[parts[2]]
}

function stem(path) {
    sub(/\.(h|cpp)$/, "", path)
    return path
}

function program(path, parts) {
    split(path, parts, "/")
    return parts[1]
}

BEGIN {
    may_use["platform"] = "platform"
    may_use["launcher"] = "platform|launcher"
    may_use["lib"] = "platform|lib"
    may_use["program"] = "platform|lib|program"
    may_use["tools"] = "platform|lib|program|tools"

    # lib/ from the bottom up: bytes and texts; files and the program's frame; the screen, the voice and
    # the keys, which wait on one another; the dialogs.
    floor["text"] = floor["libasm"] = 1
    floor["files"] = floor["frame"] = 2
    floor["screen"] = floor["speech"] = floor["input"] = 3
    floor["menu"] = floor["field"] = 4
    # Files that stand on another floor than their folder's: the key codes, which are plain numbers that
    # the bit masks of libasm/ name too; the chain, which waits for keys and speaks; the hook slots that
    # the talking core calls; the settings, which tell when they could not be saved; the file operations
    # that speak, among them the blocks of a file, which explain too many open files, and the file types,
    # read through them; the dialogs' hook slots and the start, which sets every slot; the loaded texts,
    # which ask and tell.
    split("lib/input/key_code", on_floor_1)
    split("lib/frame/chain lib/frame/hooks lib/frame/settings lib/files/blocks lib/files/file_type " \
          "lib/files/file_helpers lib/files/file_messages lib/files/spoken_paths", on_floor_3)
    split("lib/frame/dialog_hooks lib/frame/start_up lib/text/loaded_texts lib/text/paragraphs " \
          "lib/text/work_files lib/text/zone", on_floor_4)
    for (i in on_floor_1)
        own_floor[on_floor_1[i]] = 1
    for (i in on_floor_3)
        own_floor[on_floor_3[i]] = 3
    for (i in on_floor_4)
        own_floor[on_floor_4[i]] = 4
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
        else if (from == "program" && layer(header) == "program" && program(header) != program(FILENAME) &&
                 !(FILENAME ~ /^standins\// && header ~ /^zavaro\/store\//))
            refuse("a program reaches another only through the hand-over")
        else if (from == "lib" && layer(header) == "lib" && floor_of(header) > floor_of(FILENAME))
            refuse("above this floor of lib/")
    } else if (portable && !(FILENAME ~ /^players\// && header ~ /^(fluidsynth|dlfcn|adplug)/)) {
        if (header !~ /^[a-z_]+$/ || header ~ /^(filesystem|fstream|iostream|ctime|csignal|thread|future)$/)
            refuse("the host is reached through platform/")
    } else if (from == "platform" && header ~ /SDL|espeak|curses/) {
        refuse("programs link no heavy library")
    }
}

END { exit failed }
