"""Command line: python3 -m hvtds --data-dir DIR --admin-user sa --admin-password PW [--mode normal|silent]
[--ttl SECONDS] [--verbose]

Prints "PORT <n>" once it listens on 127.0.0.1. Afterwards each line on standard input is a command
("mode silent", "mode normal", "drop <count> <regex>", "statements [<regex>]", "ping") answered by one line
"OK ..." or "ERROR ...".
It ends when standard input closes, or after --ttl seconds.
"""

import argparse
import os
import sys
import threading

from .server import MODE_NORMAL, MODE_SILENT, Server


def read_commands(server):
    try:
        for line in sys.stdin:
            if line.strip():
                print(server.control(line.strip()), flush=True)
    finally:
        # Also when the test's end of the pipes is gone: nobody is left to stop the server otherwise.
        server.stop()


def main():
    parser = argparse.ArgumentParser(prog='hvtds', description='TDS 7.2 test stand-in on SQLite (loopback only)')
    parser.add_argument('--data-dir', required=True)
    parser.add_argument('--admin-user', default='sa')
    parser.add_argument('--admin-password', required=True)
    parser.add_argument('--mode', choices=(MODE_NORMAL, MODE_SILENT), default=MODE_NORMAL)
    parser.add_argument('--ttl', type=float, default=600.0, help='seconds before it stops by itself')
    parser.add_argument('--verbose', action='store_true', help='log every request to standard error')
    options = parser.parse_args()
    os.makedirs(options.data_dir, exist_ok=True)
    server = Server(options.data_dir, options.admin_user, options.admin_password, options.mode, options.verbose)
    print('PORT %d' % server.port, flush=True)
    threading.Thread(target=read_commands, args=(server,), daemon=True).start()
    server.serve(options.ttl)
    sys.stdout.flush()
    # Sessions may still sit in their sockets; nothing of theirs needs to outlive the process.
    os._exit(0)


if __name__ == '__main__':
    main()
