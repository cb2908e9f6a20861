# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion for hangman-dict: the commands, then each command's options
# and, for its operands, file names.
_hangman_dict() {
  local cur prev words cword
  if declare -F _init_completion >/dev/null; then
    _init_completion || return
  else
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    words=("${COMP_WORDS[@]}")
    cword=$COMP_CWORD
  fi

  local commands="convert lookup list flag stats words guess solve meaning categories help"
  if [ "$cword" -eq 1 ]; then
    mapfile -t COMPREPLY < <(compgen -W "$commands --help --version" -- "$cur")
    return
  fi

  local command=${words[1]} i
  for ((i = 2; i < cword; i++)); do
    if [ "${words[i]}" = "--" ]; then  # after --, operands only
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return
    fi
  done

  case $prev in
    --set | --clear)
      mapfile -t COMPREPLY < <(compgen -W "40 20 10" -- "$cur")
      return
      ;;
    --letters | --lengths | --missed | --seed | --mistakes | --language)
      return
      ;;
  esac

  local options=""
  case $command in
    convert) options="--force" ;;
    list) options="--letters --lengths" ;;
    flag) options="--set --clear --force" ;;
    words) options="--verbose --force" ;;
    guess) options="--missed --seed --mistakes" ;;
    solve) options="--mistakes --seed" ;;
    categories) options="--language" ;;
    help)
      mapfile -t COMPREPLY < <(compgen -W "convert lookup list flag stats words guess solve meaning categories" -- "$cur")
      return
      ;;
  esac
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options --help --" -- "$cur")
  else
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
  fi
} && complete -o filenames -F _hangman_dict hangman-dict
