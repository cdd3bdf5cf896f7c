#!/usr/bin/python3
"""A real SMTP server for the tests: STARTTLS with a given certificate, login as one user,
every accepted message saved as JSON in a folder. Prints "port N" once it listens."""
import argparse
import asyncio
import email
import json
import os
import socket
import ssl
import sys
import threading
from email import policy

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

parser = argparse.ArgumentParser()
parser.add_argument("--cert", required=True)
parser.add_argument("--key", required=True)
parser.add_argument("--user", required=True)
parser.add_argument("--password", required=True)
parser.add_argument("--out", required=True)
parser.add_argument("--refuse", default="", help="a recipient to refuse")
parser.add_argument("--stop-after", type=int, default=0, help="stop after N messages")
parser.add_argument("--stall", default="", help="a recipient the server never answers")
parser.add_argument("--stall-after-body", default="",
                    help="a recipient (or * for every one) whose message the server reads whole, "
                         "then never answers, nor anything after it, QUIT included")
parser.add_argument("--drop", default="",
                    help="a recipient whose message is kept, then the connection closed unanswered")
args = parser.parse_args()

done = threading.Event()


class Handler:
    count = 0
    stalled = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address == args.stall:
            await asyncio.sleep(3600)
        if address == args.refuse:
            return "550 5.1.1 No such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if args.stop_after and Handler.count >= args.stop_after:
            # Stopping: the server may still be answering while it shuts down, but it
            # accepts nothing more (a message taken now would be a message sent).
            return "421 4.3.0 Service shutting down"
        if args.stall_after_body and (args.stall_after_body == "*"
                                      or args.stall_after_body in envelope.rcpt_tos):
            # Noted (in a folder of its own) before the silence, so that the test sees it came.
            stalled = os.path.join(args.out, "stalled")
            os.makedirs(stalled, exist_ok=True)
            Handler.stalled += 1
            path = os.path.join(stalled, "%04d.json" % Handler.stalled)
            with open(path + ".part", "w") as out:
                json.dump({"rcpt_tos": envelope.rcpt_tos, "peer_port": session.peer[1]}, out)
            os.rename(path + ".part", path)
            await asyncio.sleep(3600)
        raw = envelope.content.decode("utf-8", "replace")
        message = email.message_from_bytes(envelope.content, policy=policy.default)
        bodies = {}
        for part in message.walk():
            if part.get_content_type() in ("text/plain", "text/html"):
                bodies[part.get_content_type()] = part.get_content()
        header_lines = raw.split("\r\n\r\n", 1)[0]
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from": str(message["From"]),
            "to": str(message["To"]),
            "cc": str(message["Cc"]) if message["Cc"] else None,
            "subject": str(message["Subject"]),
            "raw_headers": header_lines,
            "date": str(message["Date"]),
            "message_id": str(message["Message-ID"]),
            "types": [part.get_content_type() for part in message.walk()],
            "text": bodies.get("text/plain"),
            "html": bodies.get("text/html"),
            "peer_port": session.peer[1],
            "tls": session.ssl is not None,
            "login": session.authenticated,
        }
        Handler.count += 1
        path = os.path.join(args.out, "%04d.json" % Handler.count)
        with open(path + ".part", "w") as out:
            json.dump(record, out)
        os.rename(path + ".part", path)
        if args.stop_after and Handler.count >= args.stop_after:
            done.set()
        if args.drop and args.drop in envelope.rcpt_tos:
            # The message is kept, but the sender never hears so.
            server.transport.close()
            return "250 Message accepted"
        return "250 Message accepted"


def authenticate(server, session, envelope, mechanism, auth_data):
    if (isinstance(auth_data, LoginPassword) and auth_data.login == args.user.encode()
            and auth_data.password == args.password.encode()):
        return AuthResult(success=True)
    return AuthResult(success=False, handled=False)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(args.cert, args.key)
port = free_port()
controller = Controller(Handler(), hostname="127.0.0.1", port=port, tls_context=context,
                        require_starttls=True, authenticator=authenticate,
                        auth_require_tls=True)
controller.start()
print("port %d" % port, flush=True)
try:
    if args.stop_after:
        done.wait()
    else:
        sys.stdin.read()  # until the test closes our input
finally:
    controller.stop()
