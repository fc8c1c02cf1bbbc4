# -*- coding: utf-8 -*-
# SPDX-License-Identifier: GPL-3.0-or-later
# Running the till's vornctl for the modules of vorn.keyboards: its path, the options that
# choose the keyboards, and its --json documents.

from __future__ import absolute_import, division, print_function

__metaclass__ = type

import json
import os


def vornctl_path(module):
    """The program to run: a path as given, else a name looked up in PATH."""
    program = module.params['vornctl']
    if os.sep in program:
        if not os.access(program, os.X_OK):
            module.fail_json(msg='%s is not an executable program' % program)
        return program
    return module.get_bin_path(program, required=True)


def simulation_args(params, transfer):
    """The simulator's options: memory files for every command, the rest for read and write."""
    args = []
    for memory in params.get('simulate') or []:
        args += ['--simulate', memory]
    if not transfer:
        return args
    if params.get('simulate_port'):
        args += ['--simulate-port', params['simulate_port']]
    if params.get('no_wait'):
        args.append('--no-wait')
    for fault in params.get('fault') or []:
        args += ['--fault', fault]
    return args


def run_json(module, args, statuses=(0, 1)):
    """Runs vornctl ARGS --json; (status, document, stderr). A status outside `statuses`, or no
    document, fails the task with vornctl's messages."""
    command = [vornctl_path(module)] + args + ['--json']
    rc, out, err = module.run_command(command)
    document = None
    try:
        document = json.loads(out) if out.strip() else None
    except ValueError:
        document = None
    if rc not in statuses or document is None:
        module.fail_json(msg=err.strip() or 'vornctl exited with status %d' % rc, rc=rc,
                         cmd=command, stdout=out, stderr=err)
    return rc, document, err
