# -*- coding: utf-8 -*-
# SPDX-License-Identifier: GPL-3.0-or-later

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: template
short_description: Keep the keyboards of a till on a template
version_added: "0.1.0"
description:
  - Makes the programmable point-of-sale keyboards of the managed till hold a template file
    that is on the till, through that till's C(vornctl).
  - Reads each keyboard and compares what it holds with the template (key texts and the
    keyboard and card reader settings, as C(vornctl diff) does). A keyboard that already holds
    the template is not written, so a run that changes nothing wears no keyboard's memory.
  - Writes only the keyboards that differ, several at the same time, each read back and
    compared after the write unless C(verify) is false.
  - In check mode it only reads and reports what would change. With C(--diff) it shows the
    differing keys as C(vornctl dump) lines and the differing settings bytes as
    C(OFFSET<TAB>BYTE) lines, the keyboard's before and the template's after.
  - A keyboard that fails makes the task fail with that keyboard's message; the results of
    the others are kept in C(keyboards).
author:
  - The Vorn developers (@vorn)
requirements:
  - vornctl 0.1.0 or later on the till (the C(vorn) package)
attributes:
  check_mode:
    description: Can run in check mode and return the changed status without writing.
    support: full
  diff_mode:
    description: Returns the differing keys and settings bytes of each keyboard.
    support: full
options:
  path:
    description:
      - The template file on the till (2048 bytes, as the editor saves it).
    type: path
    required: true
  device:
    description:
      - The keyboard to keep on the template, a hidraw path as C(vornctl devices) lists it
        (C(/dev/hidraw3)), or C(all) for every keyboard that answers over USB.
      - Without it, the keyboard C(vornctl write) finds (USB first, then the keyboard driver).
    type: str
  verify:
    description:
      - Read each written keyboard back and compare it with what was written
        (C(vornctl write --verify)); a keyboard that holds other data fails.
    type: bool
    default: true
  force:
    description:
      - Write a template that fails the load-time check (corrupted, or the key number is
        wrong), which would make the keyboard malfunction. Without it such a template fails
        the task before any keyboard is read.
    type: bool
    default: false
  vornctl:
    description:
      - The program to run, a path or a name looked up in C(PATH).
    type: str
    default: vornctl
  simulate:
    description:
      - For tests, simulated keyboards instead of real ones, one memory file each
        (C(vornctl --simulate)); the keyboards are C(sim:hidraw0), C(sim:hidraw1) and so on.
    type: list
    elements: path
  simulate_port:
    description:
      - For tests, where the simulated keyboard is connected (C(vornctl --simulate-port)).
    type: str
    choices: [usb, driver]
  no_wait:
    description:
      - For tests, simulated transfers without the real keyboard's pacing
        (C(vornctl --no-wait)). Needs C(simulate).
    type: bool
    default: false
  fault:
    description:
      - For tests, faults of the simulated keyboards (C(vornctl --fault)), such as
        C(no-ack:2:5), or C(2=no-ack:2:5) for the second keyboard only. Needs C(simulate).
    type: list
    elements: str
notes:
  - The module runs C(vornctl read), C(vornctl diff) and C(vornctl write) with C(--json);
    a read and a write over USB take about 17 and 19 seconds, the check after a write
    another 17. Use C(forks) and C(serial) to run many tills at the same time.
  - The template's key texts are read under the model C(vornctl) uses on the till (the one
    last chosen in the editor, else 2013).
seealso:
  - module: vorn.keyboards.keyboard_info
'''

EXAMPLES = r'''
- name: Put the shop's template on the till's keyboard
  vorn.keyboards.template:
    path: /etc/vorn/shop.tpl

- name: Every keyboard of the till, without the read-back check
  vorn.keyboards.template:
    path: /etc/vorn/shop.tpl
    device: all
    verify: false

- name: One keyboard
  vorn.keyboards.template:
    path: /etc/vorn/shop.tpl
    device: /dev/hidraw3

- name: A simulated keyboard, for a test
  vorn.keyboards.template:
    path: /tmp/shop.tpl
    simulate: [/tmp/kb.mem]
    no_wait: true
'''

RETURN = r'''
keyboards:
  description: One result per keyboard, in the order C(vornctl) lists them.
  returned: always
  type: list
  elements: dict
  contains:
    path:
      description: The keyboard's interface (C(/dev/hidraw3)), or the driver's device.
      type: str
      sample: /dev/hidraw3
    changed:
      description: The keyboard was written (in check mode, would be), or a write was tried.
      type: bool
      sample: true
    outcome:
      description: C(ok), or C(failed) when its read or write failed.
      type: str
      sample: ok
    verified:
      description: The keyboard was read back after the write and holds the template.
      type: bool
      sample: true
    message:
      description: What C(vornctl) said about the keyboard; empty when all went well.
      type: str
      sample: "Error in writing data, Count=2 unplug/plug keyboard and try it again please"
    keys:
      description: The keys whose texts differ, as C(vornctl diff --json) gives them.
      type: list
      elements: dict
      sample: [{"key": 12, "a": "[F1]", "b": "[F2]"}]
    settings:
      description: The settings bytes that differ, as C(vornctl diff --json) gives them.
      type: list
      elements: dict
      sample: [{"offset": 2042, "a": "02", "b": "05"}]
'''

import os
import shutil
import tempfile
import threading

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.vorn.keyboards.plugins.module_utils.vornctl import (
    run_json,
    simulation_args,
)


def check_template(module):
    """Fails the task when vornctl write would refuse the template."""
    path = module.params['path']
    if not os.path.isfile(path):
        module.fail_json(msg='%s: no such template file on the till' % path)
    rc, report, err = run_json(module, ['check', path])
    if report['invalidKey'] is not None:
        module.fail_json(msg=err.strip(), rc=rc)
    if report['image'] != 'valid' and not module.params['force']:
        module.fail_json(msg=err.strip() + '\nforce: true writes the template anyway', rc=rc)


def keyboard_args(module, transfer):
    """The options that choose the keyboards; a transfer's add the simulator's others."""
    args = simulation_args(module.params, transfer)
    device = module.params['device']
    if device and device != 'all':
        args += ['--device', device]
    return args


def failure_message(report, err):
    """The message of a transfer that reached no keyboard."""
    return report.get('message') or err.strip() or 'no keyboard answered'


def read_keyboards(module, folder):
    """Reads the keyboards into `folder`; the --json entries, each with its file."""
    args = ['read', '--quiet'] + keyboard_args(module, True)
    if module.params['device'] == 'all':
        args += ['--all', '-o', folder]
    else:
        args += ['-o', os.path.join(folder, 'keyboard.tpl')]
    dummy, report, err = run_json(module, args, statuses=(0, 1, 2))
    if not report['keyboards']:
        module.fail_json(msg=failure_message(report, err), keyboards=[])
    return report['keyboards']


def dump_lines(differences, side):
    """The keyboard's (a) or the template's (b) side of a difference, as lines."""
    lines = ['%d\t%s\n' % (key['key'], key[side]) for key in differences['keys']]
    lines += ['%d\t%s\n' % (byte['offset'], byte[side]) for byte in differences['settings']]
    return ''.join(lines)


def compare(module, keyboard):
    """The keyboard's result after comparing what it holds with the template, and its diff."""
    result = dict(path=keyboard['path'], changed=False, outcome=keyboard['outcome'],
                  verified=False, message=keyboard['message'], keys=[], settings=[])
    if keyboard['outcome'] != 'ok':
        return result, None
    dummy, differences, dummy_err = run_json(module, ['diff', keyboard['file'],
                                                      module.params['path']])
    if differences['same']:
        return result, None
    result.update(changed=True, keys=differences['keys'], settings=differences['settings'])
    diff = dict(before_header='%s (keyboard)' % keyboard['path'],
                after_header=module.params['path'],
                before=dump_lines(differences, 'a'), after=dump_lines(differences, 'b'))
    return result, diff


def write_args(module, path):
    """The write of one keyboard (`path` as the read found it)."""
    args = ['write', module.params['path'], '--quiet'] + simulation_args(module.params, True)
    device = module.params['device']
    if device == 'all':
        args += ['--device', path]
    elif device:
        args += ['--device', device]
    if module.params['verify']:
        args.append('--verify')
    if module.params['force']:
        args.append('--force')
    return args


def write_keyboard(module, result):
    """Writes the template into the keyboard of `result` and records how it ended."""
    dummy, report, err = run_json(module, write_args(module, result['path']),
                                  statuses=(0, 1, 2))
    if not report['keyboards']:
        result.update(outcome='failed', message=failure_message(report, err))
        return
    written = report['keyboards'][0]
    result.update(outcome=written['outcome'], verified=written['verified'],
                  message=written['message'])


def write_keyboards(module, results):
    """Writes the keyboards that differ, all at the same time."""
    threads = [threading.Thread(target=write_keyboard, args=(module, result))
               for result in results if result['changed'] and result['outcome'] == 'ok']
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()


def main():
    module = AnsibleModule(
        argument_spec=dict(
            path=dict(type='path', required=True),
            device=dict(type='str'),
            verify=dict(type='bool', default=True),
            force=dict(type='bool', default=False),
            vornctl=dict(type='str', default='vornctl'),
            simulate=dict(type='list', elements='path'),
            simulate_port=dict(type='str', choices=['usb', 'driver']),
            no_wait=dict(type='bool', default=False),
            fault=dict(type='list', elements='str'),
        ),
        supports_check_mode=True,
    )
    check_template(module)
    folder = tempfile.mkdtemp(prefix='vorn-keyboards-')
    try:
        results, diffs = [], []
        for keyboard in read_keyboards(module, folder):
            result, diff = compare(module, keyboard)
            results.append(result)
            if diff:
                diffs.append(diff)
        if not module.check_mode:
            write_keyboards(module, results)
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    outcome = dict(changed=any(r['changed'] for r in results), keyboards=results)
    if module._diff:
        outcome['diff'] = diffs
    failed = [r for r in results if r['outcome'] != 'ok']
    if failed:
        module.fail_json(msg='%s: %s' % (failed[0]['path'], failed[0]['message']), **outcome)
    module.exit_json(**outcome)


if __name__ == '__main__':
    main()
