# -*- coding: utf-8 -*-
# SPDX-License-Identifier: GPL-3.0-or-later

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: keyboard_info
short_description: The programmable keyboards of a till, as facts
version_added: "0.1.0"
description:
  - Lists the programmable point-of-sale keyboards of the managed till through its
    C(vornctl devices --json) and sets them as the fact C(vorn_keyboards).
  - Finding no keyboard is not a failure; the lists are empty then.
author:
  - The Vorn developers (@vorn)
requirements:
  - vornctl 0.1.0 or later on the till (the C(vorn) package)
attributes:
  check_mode:
    description: Only reads, so runs in check mode as in a normal run.
    support: full
  diff_mode:
    description: Changes nothing, so has nothing to show.
    support: none
  facts:
    description: Sets the fact C(vorn_keyboards).
    support: full
options:
  device:
    description:
      - Look at the interface at this hidraw path only (C(vornctl devices --device)).
    type: str
  vornctl:
    description:
      - The program to run, a path or a name looked up in C(PATH).
    type: str
    default: vornctl
  simulate:
    description:
      - For tests, simulated keyboards instead of real ones, one memory file each
        (C(vornctl --simulate)).
    type: list
    elements: path
seealso:
  - module: vorn.keyboards.template
'''

EXAMPLES = r'''
- name: Learn the till's keyboards
  vorn.keyboards.keyboard_info:

- name: Name the tills without a keyboard
  ansible.builtin.debug:
    msg: "{{ inventory_hostname }} has no keyboard"
  when: not vorn_keyboards.keyboards
'''

RETURN = r'''
ansible_facts:
  description: The fact C(vorn_keyboards), the document of C(vornctl devices --json).
  returned: always
  type: dict
  contains:
    vorn_keyboards:
      description: The till's keyboards.
      type: dict
      contains:
        interfaces:
          description:
            - Every HID interface with the keyboard's identity, with its path, product,
              manufacturer and whether access to it was denied (C(accessDenied)).
          type: list
          elements: dict
          sample: [{"path": "/dev/hidraw3", "product": "VQ5040U Keyboard",
                    "manufacturer": "...", "accessDenied": false}]
        found:
          description: The interface the keyboard search of a read or write finds; null for none.
          type: str
          sample: /dev/hidraw3
        keyboards:
          description: Every interface that answers, the keyboards C(device=all) reaches.
          type: list
          elements: dict
          sample: [{"path": "/dev/hidraw3", "product": "VQ5040U Keyboard"}]
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.vorn.keyboards.plugins.module_utils.vornctl import (
    run_json,
    simulation_args,
)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            device=dict(type='str'),
            vornctl=dict(type='str', default='vornctl'),
            simulate=dict(type='list', elements='path'),
        ),
        supports_check_mode=True,
    )
    args = ['devices'] + simulation_args(module.params, False)
    if module.params['device']:
        args += ['--device', module.params['device']]
    dummy, listing, dummy_err = run_json(module, args)
    module.exit_json(changed=False, ansible_facts=dict(vorn_keyboards=listing))


if __name__ == '__main__':
    main()
