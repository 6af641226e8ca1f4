"""FTP server for the tests: serves one directory on 127.0.0.1, a port of the system's
choice, which it prints as "PORT <n>" once it listens. The user name comes as an argument,
the password in the environment variable FTP_TEST_PASSWORD, so it shows in no process list."""
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    root, user = sys.argv[1], sys.argv[2]
    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, os.environ["FTP_TEST_PASSWORD"], root, perm="elradfmw")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.banner = "test server ready"
    handler.auth_failed_timeout = 0.1
    handler.use_sendfile = True
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
